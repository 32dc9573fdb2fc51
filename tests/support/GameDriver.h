#pragma once
// The real game played through input events, repeatably.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/XMLMenu.h"
#include "game/Application.h"
#include "game/ApplicationMode.h"
#include "game/Game.h"
#include "platform/SoundManager.h"

// The real game on the copied game data, played through input events as a
// player would: it starts the game, clicks the buttons of the screens, types
// and holds keys, moves the pointer and steps frames. Its runs repeat
// exactly: the steps are paced as at 60 Hz, the millisecond clock advances
// by one step's time per step, and the random generator starts from a fixed
// seed once loading has ended.
class GameDriver {
public:
    static constexpr int kRefreshRate = 60;

    explicit GameDriver(unsigned seed = 1);
    ~GameDriver();
    GameDriver(const GameDriver&) = delete;
    GameDriver& operator=(const GameDriver&) = delete;

    // Copies the game data into the current folder (once per folder), starts
    // the game and steps until the main menu is up; false when it is not.
    // A sound manager given here replaces the framework's (the game owns it).
    bool Start(Sexy::SoundManager* sounds = nullptr);
    // Ends the game (its application object goes as when the window closes).
    void Stop();

    // One update step, or n of them.
    void Step(int n = 1);
    // Steps until the condition holds, at most maxSteps; true when it held.
    template <typename Condition>
    bool StepUntil(Condition condition, int maxSteps) {
        for (int i = 0; i < maxSteps; ++i) {
            if (condition()) return true;
            Step();
        }
        return condition();
    }

    // Window-relative positions (0..1) as the menu screens give them.
    void MoveTo(float xc, float yc);
    void Click(float xc, float yc);
    // Clicks the centre of the named button of a screen; false when the
    // screen has no such button.
    bool ClickButton(MenuScreenId screen, const char* name);
    // Key down and up (Windows virtual-key codes) without a step.
    void Press(int key);
    void Release(int key);
    // Each key pressed and released, one step per key.
    void Type(const std::string& keys);
    // The pointer moved by dx pixels from the window's centre, as the game
    // pins it during play.
    void Steer(int dx);

    CApplication& App() { return *mApp; }
    CGame& Game() { return *gGame; }
    uint64_t Steps() const { return mSteps; }
    static uint32_t ClockMs();

private:
    static int X(float xc);
    static int Y(float yc);

    std::unique_ptr<CApplication> mApp;
    unsigned mSeed;
    uint64_t mSteps = 0;
};
