#pragma once
// One input event of the window system.

namespace Sexy {

// One input event, as the window system or a test hands it to the framework.
struct InputEvent {
    enum Type {
        MOUSE_MOVE,
        MOUSE_DOWN,
        MOUSE_UP,
        MOUSE_WHEEL,
        KEY_DOWN,
        KEY_UP,
        KEY_CHAR,
        FOCUS_GAINED,
        FOCUS_LOST,
        QUIT,
    };
    Type type = MOUSE_MOVE;
    int x = 0;  // client pixels, for mouse events
    int y = 0;
    int button = 0;      // 1 left, 2 middle, 3 right
    int clicks = 1;      // 2 for a double click
    int keyCode = 0;     // Windows virtual-key code, for key events
    char character = 0;  // the typed byte, for KEY_CHAR
    int wheel = 0;

    static InputEvent MouseMove(int x, int y);
    static InputEvent MouseDown(int x, int y, int button, int clicks = 1);
    static InputEvent MouseUp(int x, int y, int button);
    static InputEvent KeyDown(int keyCode);
    static InputEvent KeyUp(int keyCode);
    static InputEvent Char(char character);
    static InputEvent Simple(Type type);
};

}  // namespace Sexy
