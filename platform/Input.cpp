// The keys and buttons held down and the pointer's place, as the events leave them.
#include "platform/Input.h"

#include <SDL.h>

#include <atomic>
#include <mutex>

namespace Sexy {

namespace {

// Keeps the polled input state in atomics, so the setters and the polling calls can run on
// different threads without a lock. Held keys and fresh presses are stored apart.
constexpr int kKeyCount = 256;
std::atomic<unsigned char> keyDown[kKeyCount];
std::atomic<unsigned char> keyPressedSinceAsked[kKeyCount];
std::atomic<int> cursorX{0};
std::atomic<int> cursorY{0};
std::atomic<int> cursorCounter{0};

}  // namespace

short GetAsyncKeyState(int keyCode) {
    if (keyCode < 0 || keyCode >= kKeyCount) return 0;
    short state = keyDown[keyCode].load() ? static_cast<short>(0x8000) : 0;
    // The exchange reads and clears the mark in one step, so no press is lost between them. A key
    // tapped and released between two calls returns 1.
    if (keyPressedSinceAsked[keyCode].exchange(0)) state |= 1;
    return state;
}

void SetKeyDown(int keyCode, bool down) {
    if (keyCode < 0 || keyCode >= kKeyCount) return;
    keyDown[keyCode].store(down ? 1 : 0);
    if (down) keyPressedSinceAsked[keyCode].store(1);
}

void ReleaseAllKeys() {
    // Presses not yet asked for stay marked.
    for (auto& key : keyDown) key.store(0);
}

void GetCursorPos(int& x, int& y) {
    x = cursorX.load();
    y = cursorY.load();
}

void NoteCursorPos(int x, int y) {
    cursorX.store(x);
    cursorY.store(y);
}

void SetCursorPos(int x, int y) {
    NoteCursorPos(x, y);
    SDL_Window* window = SDL_GetMouseFocus();
    if (!window) return;
    int wx = x, wy = y;
    // A renderer with a logical size scales and offsets its picture, while the warp needs window
    // coordinates.
    if (SDL_Renderer* renderer = SDL_GetRenderer(window)) {
        SDL_RenderLogicalToWindow(renderer, static_cast<float>(x), static_cast<float>(y), &wx, &wy);
    }
    SDL_WarpMouseInWindow(window, wx, wy);
}

int ShowCursor(bool show) {
    // Calls nest: after two hides (-2), one show gives -1 and the pointer stays hidden.
    int counter = show ? ++cursorCounter : --cursorCounter;
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_ShowCursor(counter >= 0 ? SDL_ENABLE : SDL_DISABLE);
    return counter;
}

bool IsSystemCursorShown() {
    return cursorCounter.load() >= 0;
}

}  // namespace Sexy
