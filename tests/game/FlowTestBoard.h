#pragma once
// The board that the level-flow and play tests run on: the objects' board with
// one player in the player list, the sound events of the level flow and of
// play, a clock that starts at 100 s, no key held, the game mode and a frame
// step of 0.01 s.
#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "game/ApplicationMode.h"
#include "game/BoardWidget.h"
#include "game/Game.h"
#include "game/GameTestObjects.h"
#include "game/PlayerList.h"
#include "game/objects/BoardFixture.h"
#include "game/objects/EffectQuality.h"
#include "game/objects/balls/Ball.h"
#include "game/objects/bricks/Brick.h"
#include "game/objects/effects/PanelRunner.h"
#include "game/objects/paddle/DeviceComplex.h"
#include "game/objects/paddle/DevicePart.h"
#include "platform/Clock.h"
#include "platform/Input.h"

namespace flow_test {

using board_test::gClockMs;

class FlowBoard : public board_test::BoardFixture {
public:
    FlowBoard() {
        mSoundEvents = {
            "brickappear.wav", "robotappear.wav",   "ballappear.wav", "levelcomplete.wav",
            "shipprepare.wav", "shipstart.wav",     "gameover.wav",   "gamecomplete.wav",
            "pause.wav",       "choose.wav",        "sorry.wav",      "explode.wav",
            "ballrect.wav",    "deviceexplode.wav",
        };
        mHardware3D = true;
    }
    void SetUp() override {
        BoardFixture::SetUp();
        gClockMs = 100000;
        ResetGame();
    }
    // A new game object with the guest as the current player, no key held
    // and no brick to go.
    void ResetGame() {
        gGame = nullptr;
        mGame.reset();
        Sexy::ReleaseAllKeys();
        mGame = std::make_unique<CGame>(0);
        gGame = mGame.get();
        PlayerRecord guest;
        guest.name = "Guest";
        guest.difficulty = 1;
        guest.missionReached = 1;
        guest.stageReached = 1;
        gPlayerList.records = {guest};
        gPlayerList.current = 0;
        mGame->player = guest;
        FrameStep = 0.01f;
        CurrentApplicationMode = GAME;
    }
    void TearDown() override {
        BoardFixture::TearDown();
        gPlayerList.records.clear();
        gPlayerList.current = 0;
        Sexy::ReleaseAllKeys();
        CurrentApplicationMode = MENU;
    }

    size_t Count(const std::vector<std::string>& sounds, const std::string& name) {
        size_t n = 0;
        for (const std::string& sound : sounds) n += sound == name ? 1 : 0;
        return n;
    }
    // Plain board objects through the master list alone, up to count entries.
    void FillBoardTo(size_t count) {
        while (mGame->objects.size() < count) {
            mGame->addObject(std::make_unique<game_test::TestObject>("filler", nullptr));
        }
    }
    // The statistics panel's runner, which the level loader always adds.
    void AddPanelRunner() { mGame->addEffect(game_test::Owned(new CPanelRunner(0.0f))); }

    static void Press(int key) { Sexy::SetKeyDown(key, true); }
    static void Release(int key) { Sexy::SetKeyDown(key, false); }
};

}  // namespace flow_test
