#pragma once
// The game object's run-long clocks of the level flow and the scene, and its serve, for the tests.
#include <cstdint>

#include "game/Game.h"

struct CGameTestAccess {
    static float& leaveWait(CGame& game) { return game.leaveWait; }
    static bool& leaveWaitTaken(CGame& game) { return game.leaveWaitTaken; }
    static int32_t leaveSoundState(const CGame& game) { return game.leaveSoundState; }
    static float gameOverClock(const CGame& game) { return game.gameOverClock; }
    static float gameCompleteClock(const CGame& game) { return game.gameCompleteClock; }
    // The key typed last during play.
    static int32_t lastKeyTyped(const CGame& game) { return game.keyWindow[3]; }
    // A serve as the play update makes one.
    static void serveBall(CGame& game) { game.serveBall(); }
};
