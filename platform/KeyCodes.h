#pragma once
// The key codes the game speaks, and SDL's keys turned into them.

namespace Sexy {

// Windows virtual-key codes, which the game's key handling speaks.
enum KeyCode {
    KEYCODE_LBUTTON = 1,
    KEYCODE_RBUTTON = 2,
    KEYCODE_MBUTTON = 4,
    KEYCODE_BACK = 8,
    KEYCODE_TAB = 9,
    KEYCODE_RETURN = 13,
    KEYCODE_SHIFT = 16,
    KEYCODE_CONTROL = 17,
    KEYCODE_MENU = 18,
    KEYCODE_PAUSE = 19,
    KEYCODE_CAPITAL = 20,
    KEYCODE_ESCAPE = 27,
    KEYCODE_SPACE = 32,
    KEYCODE_PRIOR = 33,
    KEYCODE_NEXT = 34,
    KEYCODE_END = 35,
    KEYCODE_HOME = 36,
    KEYCODE_LEFT = 37,
    KEYCODE_UP = 38,
    KEYCODE_RIGHT = 39,
    KEYCODE_DOWN = 40,
    KEYCODE_INSERT = 45,
    KEYCODE_DELETE = 46,
    KEYCODE_NUMPAD0 = 96,
    KEYCODE_F1 = 112,
    KEYCODE_F12 = 123,
};

// The virtual-key code of an SDL key, or 0 for keys the game has no code for.
int VirtualKeyFromSdlKey(int sdlKeycode);

}  // namespace Sexy
