#pragma once
// The screen the game shows, and the switch between screens.

// Which screen is drawn and which screen reads the input.
enum ApplicationMode {
    MENU = 0,
    GAME_SELECTION = 1,
    GAME = 2,
    GAME_PAUSE = 3,
    SCORES = 4,
    OPTIONS = 5,
    INTRODUCTION = 6,
    EDIT_PLAYER = 7,
    PLAYER_SELECTION = 8,
    CLEAR_CONFIRMATION = 9,
    CREDITS = 10,
};

constexpr int kApplicationModeCount = 11;

extern ApplicationMode CurrentApplicationMode;
extern ApplicationMode PreviousApplicationMode;
// The frame-rate overlay is on (F1).
extern int ShowFrameRate;

// The mode's name as the log writes it ("MENU", "GAME_SELECTION", ...).
const char* ApplicationModeName(ApplicationMode mode);

// Switches the mode: logs it, remembers the previous one and moves the
// pointer as the new screen expects it.
void SetApplicationMode(ApplicationMode mode);
