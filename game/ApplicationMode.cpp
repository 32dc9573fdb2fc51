// The mode switch: its log line and the pointer each screen wants.
#include "game/ApplicationMode.h"

#include <cstdio>

#include "engine/GraphicsEngine.h"
#include "engine/Log.h"
#include "game/Game.h"
#include "platform/Input.h"

ApplicationMode CurrentApplicationMode = MENU;
ApplicationMode PreviousApplicationMode = MENU;
int ShowFrameRate = 0;

namespace {

const char* const kModeNames[kApplicationModeCount] = {
    "MENU",    "GAME_SELECTION", "GAME",        "GAME_PAUSE",       "SCORES",
    "OPTIONS", "INTRODUCTION",   "EDIT_PLAYER", "PLAYER_SELECTION", "CLEAR_CONFIRMATION",
    "CREDITS",
};

}  // namespace

const char* ApplicationModeName(ApplicationMode mode) {
    if (mode < 0 || mode >= kApplicationModeCount) return "";
    return kModeNames[mode];
}

void SetApplicationMode(ApplicationMode mode) {
    char line[300];
    std::snprintf(line, sizeof line, "SetApplicationMode: '%s'", ApplicationModeName(mode));
    WriteLog(line, LOG_TIME);

    PreviousApplicationMode = CurrentApplicationMode;
    CurrentApplicationMode = mode;

    // A small nudge of the pointer makes the new screen see where it is.
    int x = 0, y = 0;
    Sexy::GetCursorPos(x, y);
    Sexy::SetCursorPos(x, y + 1);

    // The options screen goes back to where it was opened from; a detour
    // through the credits keeps the way back.
    if (mode == OPTIONS && gGame) {
        if (PreviousApplicationMode == GAME_PAUSE) gGame->optionsFromPause = 1;
        if (PreviousApplicationMode == MENU) gGame->optionsFromPause = 0;
    }

    if (mode == GAME) {
        // Play keeps the pointer pinned to the centre of the client area.
        int width = 0, height = 0;
        GetClientSize(width, height);
        Sexy::SetCursorPos(width / 2, height / 2);
    }
}
