#pragma once
// The polled keys, buttons and pointer.

namespace Sexy {

// The polled state of keys and mouse buttons and the pointer, as the game
// asks for them between events. The pointer's "screen" position is its
// position in the game's client area: the window stands at the origin.

// Windows semantics: the high bit (0x8000) is set while the key is down; the
// low bit when it was pressed since the last call for that key.
short GetAsyncKeyState(int keyCode);
void SetKeyDown(int keyCode, bool down);
void ReleaseAllKeys();

void GetCursorPos(int& x, int& y);
// Moves the pointer; the window's pointer follows when the game has it.
void SetCursorPos(int x, int y);
// Where the pointer was seen last (from events), without moving it.
void NoteCursorPos(int x, int y);

// Windows' display counter: the system pointer shows while it is >= 0.
int ShowCursor(bool show);
bool IsSystemCursorShown();

}  // namespace Sexy
