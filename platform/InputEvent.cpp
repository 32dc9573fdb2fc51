// Input events made by their kind.
#include "platform/InputEvent.h"

namespace Sexy {

// Each maker starts from an event with default fields and sets just what its kind needs; some
// build on a simpler maker and then overwrite the type.
InputEvent InputEvent::MouseMove(int x, int y) {
    InputEvent e;
    e.type = MOUSE_MOVE;
    e.x = x;
    e.y = y;
    return e;
}

InputEvent InputEvent::MouseDown(int x, int y, int button, int clicks) {
    InputEvent e = MouseMove(x, y);
    e.type = MOUSE_DOWN;
    e.button = button;
    e.clicks = clicks;
    return e;
}

// The event keeps the default clicks of 1, even when it ends a double click.
InputEvent InputEvent::MouseUp(int x, int y, int button) {
    InputEvent e = MouseMove(x, y);
    e.type = MOUSE_UP;
    e.button = button;
    return e;
}

InputEvent InputEvent::KeyDown(int keyCode) {
    InputEvent e;
    e.type = KEY_DOWN;
    e.keyCode = keyCode;
    return e;
}

InputEvent InputEvent::KeyUp(int keyCode) {
    InputEvent e = KeyDown(keyCode);
    e.type = KEY_UP;
    return e;
}

InputEvent InputEvent::Char(char character) {
    InputEvent e;
    e.type = KEY_CHAR;
    e.character = character;
    return e;
}

// Fields other than the type keep their defaults, which suits kinds without data such as QUIT.
InputEvent InputEvent::Simple(Type type) {
    InputEvent e;
    e.type = type;
    return e;
}

}  // namespace Sexy
