#pragma once
// The input message that the game's dispatcher and the menus read.
#include <cstdint>

// One input event as the game's input dispatcher and the menus receive it, laid out like
// the Windows message record: seven 32-bit words.
struct InputMessage {
    uint32_t window = 0;
    uint32_t code = 0;  // 512 mouse move, 513 mouse button down, 256 key down, 258 character
    int32_t key = 0;    // virtual-key code, or the typed character
    uint32_t zero1 = 0;
    uint32_t zero2 = 0;
    int32_t x = 0;
    int32_t y = 0;
};
static_assert(sizeof(InputMessage) == 28, "an input message is seven 32-bit words");

constexpr uint32_t kMessageMouseMove = 512;
constexpr uint32_t kMessageMouseDown = 513;
constexpr uint32_t kMessageKeyDown = 256;
constexpr uint32_t kMessageChar = 258;
