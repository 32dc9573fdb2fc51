#pragma once
// The board that the level-flow and play tests run on: a headless window, the
// game object behind gGame with one player in the player list, a test clock,
// a sound table whose plays are written down by event name, and a frame step
// of 0.01 s.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/GraphicsEngine.h"
#include "engine/MusicManager.h"
#include "game/ApplicationMode.h"
#include "game/BoardWidget.h"
#include "game/Game.h"
#include "game/PlayerList.h"
#include "game/objects/Ball.h"
#include "game/objects/Brick.h"
#include "game/objects/DeviceComplex.h"
#include "game/objects/DevicePart.h"
#include "game/objects/EffectQuality.h"
#include "game/objects/PanelRunner.h"
#include "platform/Clock.h"
#include "platform/Input.h"
#include "platform/SexyAppBase.h"
#include "support/HeadlessApp.h"
#include "support/RecordingGraphics.h"
#include "support/RecordingSounds.h"
#include "support/TempFolder.h"

namespace flow_test {

// The sound events of the level flow and of play, each with one file of its
// own name.
inline const char* const kFlowSoundEvents[] = {
    "brickappear.wav", "robotappear.wav",   "ballappear.wav", "levelcomplete.wav",
    "shipprepare.wav", "shipstart.wav",     "gameover.wav",   "gamecomplete.wav",
    "pause.wav",       "choose.wav",        "sorry.wav",      "explode.wav",
    "ballrect.wav",    "deviceexplode.wav",
};

inline uint32_t gClockMs = 100000;
inline uint32_t TestClock() {
    return gClockMs;
}

// Public, so that tables of cases can set the board up through a reference.
class FlowBoard : public testing::Test {
public:
    void SetUp() override {
        StartHeadless(mApp);
        SetGraphics(mApp.mHWnd, &mRecorder);
        delete mApp.mSoundManager;
        mApp.mSoundManager = mSounds;
        std::string script;
        for (const char* event : kFlowSoundEvents) {
            script += std::string("[") + event + "]\nfile0=Sound\\" + event + "\n";
        }
        WriteTextFile("sound.ini", script);
        InitSoundEvents();
        mSavedQuality = EffectQuality;
        ApplyEffectQuality(true);
        gClockMs = 100000;
        Sexy::SetClockForTesting(TestClock);
        ResetGame();
    }
    // A new game object with the guest as the current player, no key held
    // and no brick to go.
    void ResetGame() {
        gGame = nullptr;
        mGame.reset();
        Sexy::ReleaseAllKeys();
        FieldBorders.clear();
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
        BricksLeft = 0;
        FrameStep = 0.01f;
        CurrentApplicationMode = GAME;
    }
    void TearDown() override {
        gGame = nullptr;
        mGame.reset();
        gPlayerList.records.clear();
        gPlayerList.current = 0;
        FieldBorders.clear();
        Sexy::ReleaseAllKeys();
        Sexy::SetClockForTesting(nullptr);
        EffectQuality = mSavedQuality;
        CurrentApplicationMode = MENU;
        SetGraphics(0, nullptr);
        DeleteAllTexturesMIPMAP();
    }

    // The events played since the last call, by name.
    std::vector<std::string> TakeSounds() {
        std::vector<std::string> names;
        for (unsigned id : mSounds->plays) {
            std::string path = gMusicManager.GetSoundPath(id);
            names.push_back(path.substr(path.find('\\') + 1));
        }
        mSounds->plays.clear();
        return names;
    }
    size_t Count(const std::vector<std::string>& sounds, const std::string& name) {
        size_t n = 0;
        for (const std::string& sound : sounds) n += sound == name ? 1 : 0;
        return n;
    }

    // A paddle at its rest height, owned by the game as in play.
    DeviceComplex& MakePaddle(float x = 44.0f) {
        mGame->device = new DeviceComplex(x, DeviceComplex::kRestY, DeviceComplex::kBoardDepth);
        return *mGame->device;
    }
    // A ball registered as the serve registers it; the game owns it.
    CBall* AddBall(float x, float y, float slope = 0.0f, int32_t held = 0) {
        auto* ball = new CBall(x, y, slope, y - slope * x, 0.4f, held, 0, -1.0f);
        mGame->balls.push_back(ball);
        mGame->addObject(ball);
        return ball;
    }
    // The statistics panel's runner, which the level loader always adds.
    void AddPanelRunner() { mGame->addEffect(new CPanelRunner(0.0f)); }

    static void Press(int key) { Sexy::SetKeyDown(key, true); }
    static void Release(int key) { Sexy::SetKeyDown(key, false); }

    Sexy::SexyAppBase mApp;
    Sexy::RecordingGraphics mRecorder;
    RecordingSounds* mSounds = new RecordingSounds(true);  // owned by mApp
    std::unique_ptr<CGame> mGame;
    EffectQualityValues mSavedQuality;
};

}  // namespace flow_test
