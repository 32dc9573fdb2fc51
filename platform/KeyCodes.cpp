// SDL's keys turned into Windows virtual-key codes.
#include "platform/KeyCodes.h"

#include <SDL.h>

namespace Sexy {

// Maps an SDL key code to the Windows code in two stages: runs of consecutive keys are shifted by
// arithmetic, and the switch handles the rest one by one. It keeps no state, so the same key gives
// the same code on every call.
int VirtualKeyFromSdlKey(int key) {
    // SDL's letter codes are lower-case ASCII and Windows uses the capitals: SDLK_c gives 'A' + 2,
    // which is 67.
    if (key >= SDLK_a && key <= SDLK_z) return 'A' + (key - SDLK_a);
    if (key >= SDLK_0 && key <= SDLK_9) return '0' + (key - SDLK_0);
    if (key >= SDLK_F1 && key <= SDLK_F12) return KEYCODE_F1 + (key - SDLK_F1);
    // SDL places keypad 0 after keypad 9, so the run starts at 1 and 0 has its own case below.
    // Keypad 7 gives 96 + 1 + 6 = 103.
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return KEYCODE_NUMPAD0 + 1 + (key - SDLK_KP_1);
    switch (key) {
        case SDLK_KP_0:
            return KEYCODE_NUMPAD0;
        case SDLK_BACKSPACE:
            return KEYCODE_BACK;
        case SDLK_TAB:
            return KEYCODE_TAB;
        case SDLK_RETURN:
        // Keypad Enter and the main Return key give one code, as do the left and right Shift, Ctrl
        // and Alt keys below, so the result can't tell them apart.
        case SDLK_KP_ENTER:
            return KEYCODE_RETURN;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT:
            return KEYCODE_SHIFT;
        case SDLK_LCTRL:
        case SDLK_RCTRL:
            return KEYCODE_CONTROL;
        case SDLK_LALT:
        case SDLK_RALT:
            return KEYCODE_MENU;
        case SDLK_PAUSE:
            return KEYCODE_PAUSE;
        case SDLK_CAPSLOCK:
            return KEYCODE_CAPITAL;
        case SDLK_ESCAPE:
            return KEYCODE_ESCAPE;
        case SDLK_SPACE:
            return KEYCODE_SPACE;
        case SDLK_PAGEUP:
            return KEYCODE_PRIOR;
        case SDLK_PAGEDOWN:
            return KEYCODE_NEXT;
        case SDLK_END:
            return KEYCODE_END;
        case SDLK_HOME:
            return KEYCODE_HOME;
        case SDLK_LEFT:
            return KEYCODE_LEFT;
        case SDLK_UP:
            return KEYCODE_UP;
        case SDLK_RIGHT:
            return KEYCODE_RIGHT;
        case SDLK_DOWN:
            return KEYCODE_DOWN;
        case SDLK_INSERT:
            return KEYCODE_INSERT;
        case SDLK_DELETE:
            return KEYCODE_DELETE;
        case SDLK_KP_MULTIPLY:
            return 106;
        case SDLK_KP_PLUS:
            return 107;
        case SDLK_KP_MINUS:
            return 109;
        case SDLK_KP_PERIOD:
            return 110;
        case SDLK_KP_DIVIDE:
            return 111;
        // SDL names a key by its unshifted character, so this key gives 186 with Shift held too.
        case SDLK_SEMICOLON:
            return 186;
        case SDLK_EQUALS:
            return 187;
        case SDLK_COMMA:
            return 188;
        case SDLK_MINUS:
            return 189;
        case SDLK_PERIOD:
            return 190;
        case SDLK_SLASH:
            return 191;
        case SDLK_BACKQUOTE:
            return 192;
        case SDLK_LEFTBRACKET:
            return 219;
        case SDLK_BACKSLASH:
            return 220;
        case SDLK_RIGHTBRACKET:
            return 221;
        case SDLK_QUOTE:
            return 222;
        default:
            // No mapped key gives 0, so it marks a key without a code, such as F13.
            return 0;
    }
}

}  // namespace Sexy
