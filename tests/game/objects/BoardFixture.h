#pragma once
// The board every object test plays on. It sets each global that the board
// objects read before the test and resets it after, so that no test sees what
// another left: the game object behind gGame with the gameplay defaults, the
// field's walls, the brick counts, the effect counts (those of a machine without
// any setting unless the test asks for 3D hardware), the ball trails' timer, a
// millisecond clock that the test turns, the random generator as a program
// starts, no language, the 800 by 600 window drawing into a recorder with an
// empty texture table, and a sound table of the test's events whose plays are
// written down by event name.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/GraphicsEngine.h"
#include "engine/LangText.h"
#include "engine/MusicManager.h"
#include "game/Game.h"
#include "game/GameTestObjects.h"
#include "game/objects/BoardState.h"
#include "game/objects/EffectQuality.h"
#include "game/objects/SpeedFunctor.h"
#include "game/objects/balls/Ball.h"
#include "game/objects/bricks/Brick.h"
#include "game/objects/bricks/BrotherBrick.h"
#include "game/objects/paddle/DeviceComplex.h"
#include "platform/Clock.h"
#include "platform/SexyAppBase.h"
#include "support/HeadlessApp.h"
#include "support/RecordingGraphics.h"
#include "support/RecordingSounds.h"
#include "support/TempFolder.h"

namespace board_test {

inline uint32_t gClockMs = 0;
inline uint32_t TestClock() {
    return gClockMs;
}

// A speed functor as its owner made it.
struct SpeedFunctorValues {
    float speed, previousStep, maximum, minimum, changeLimit, timeUnit;
};

inline void ExpectSpeedFunctor(const CSpeedFunctor& functor, const SpeedFunctorValues& expected) {
    EXPECT_FLOAT_EQ(functor.speed, expected.speed);
    EXPECT_FLOAT_EQ(functor.previousStep, expected.previousStep);
    EXPECT_FLOAT_EQ(functor.maximum, expected.maximum);
    EXPECT_FLOAT_EQ(functor.minimum, expected.minimum);
    EXPECT_FLOAT_EQ(functor.changeLimit, expected.changeLimit);
    EXPECT_FLOAT_EQ(functor.timeUnit, expected.timeUnit);
}

// Seeds the generator so that the draws that follow pass the test.
inline void SeedSoThat(const std::function<bool()>& draws) {
    for (unsigned seed = 1;; ++seed) {
        std::srand(seed);
        if (!draws()) continue;
        std::srand(seed);
        return;
    }
}

// Public, so that tables of cases can set a board up through a reference.
class BoardFixture : public testing::Test {
public:
    void SetUp() override {
        ResetGlobals();
        if (mHardware3D) ApplyEffectQuality(true);
        // A test before this one in the same run may have left its textures.
        if (GraphicsEngine.GetTextureCount() > 0) DeleteAllTexturesMIPMAP();
        StartHeadless(mApp);
        SetGraphics(mApp.mHWnd, &mRecorder);
        Sexy::SetClockForTesting(TestClock);
        delete mApp.mSoundManager;
        mApp.mSoundManager = mSounds;
        ListSoundEvents();
        mGame = std::make_unique<CGame>(0);
        gGame = mGame.get();
    }
    void TearDown() override {
        gGame = nullptr;
        mGame.reset();
        ResetGlobals();
        Sexy::SetClockForTesting(nullptr);
        SetGraphics(0, nullptr);
        DeleteAllTexturesMIPMAP();
    }

    // The board owns what is placed, dropped or made from here on.
    template <typename Brick>
    Brick* Place(Brick* brick) {
        EXPECT_TRUE(mGame->addBrick(game_test::Owned(brick)));
        return brick;
    }
    // A robot that plays from the start, owned by the master list.
    template <typename Robot>
    Robot* PlaceRobot(Robot* robot) {
        mGame->robots.push_back(robot);
        EXPECT_TRUE(mGame->addObject(game_test::Owned(robot)));
        return robot;
    }
    template <typename Bonus>
    Bonus* Drop(Bonus* bonus) {
        EXPECT_TRUE(mGame->addBonus(game_test::Owned(bonus)));
        return bonus;
    }
    // The paddle at rest unless told otherwise, its top's point at (x, 10.3):
    // the contact centre is at (x, 11.9) and a ball lower than 13.4 meets it
    // from below.
    DeviceComplex& MakePaddle(float x = 44.0f, float y = DeviceComplex::kRestY,
                              float z = DeviceComplex::kBoardDepth) {
        mGame->device = new DeviceComplex(x, y, z);
        return *mGame->device;
    }

    // A ball registered as the serve registers it; the game owns it.
    CBall* AddBall(float x, float y, float slope = 0.0f, int32_t held = 0) {
        auto* ball = new CBall(x, y, slope, y - slope * x, 0.4f, held, 0, -1.0f);
        mGame->addBall(game_test::Owned(ball));
        return ball;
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

    const std::vector<Sexy::RecordingGraphics::Call>& Calls() const { return mRecorder.Calls(); }

    // Set by a test's board before its set-up: the sound events, each with one
    // file of its own name, and the effect counts of 3D hardware.
    std::vector<const char*> mSoundEvents;
    bool mHardware3D = false;

    Sexy::SexyAppBase mApp;
    Sexy::RecordingGraphics mRecorder;
    RecordingSounds* mSounds = new RecordingSounds(true);  // owned by mApp
    std::unique_ptr<CGame> mGame;

private:
    static void ResetGlobals() {
        std::srand(1);
        ResetBoardState(BoardWalls::kNew);
        EffectQuality = EffectQualityValues();
        CBall::decorativeTrailTimer = 0.0f;
        gClockMs = 0;
        SetLanguageName("");
    }

    void ListSoundEvents() {
        if (!mSoundEvents.empty()) {
            std::string script;
            for (const char* event : mSoundEvents) {
                script += std::string("[") + event + "]\nfile0=Sound\\" + event + "\n";
            }
            WriteTextFile("sound.ini", script);
        }
        InitSoundEvents();
    }
};

}  // namespace board_test
