// The paddle's animation clock and steps (recoil, tilt, sparkle, exhaust), its
// flight in at the start of a level and the flashes of its bottom part.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "game/objects/effects/Flash.h"
#include "game/objects/paddle/DeviceComplex.h"
#include "game/objects/paddle/DeviceTestFixture.h"
#include "game/objects/particles/Exhaust.h"

namespace {

using device_test::DeviceTest;
using device_test::PartsOf;

constexpr float kPi = 3.14159265f;

CExhaust* LastExhaust(const CGame& game) {
    if (game.particleSystems.empty()) return nullptr;
    return dynamic_cast<CExhaust*>(game.particleSystems.back());
}

void ExpectExhaustBelow(const CGame& game, const DeviceComplex& paddle, size_t particles) {
    CExhaust* exhaust = LastExhaust(game);
    ASSERT_NE(exhaust, nullptr);
    EXPECT_FLOAT_EQ(exhaust->originX, paddle.top->x);
    EXPECT_FLOAT_EQ(exhaust->originY, paddle.top->y - 7.0f);
    EXPECT_FLOAT_EQ(exhaust->originZ, paddle.top->z);
    EXPECT_FLOAT_EQ(exhaust->size, 1.5f);
    EXPECT_FLOAT_EQ(exhaust->spread, 1.0f);
    EXPECT_FLOAT_EQ(exhaust->rate, 6.5f);
    EXPECT_EQ(exhaust->particles.size(), particles);
}

struct ClockStep {
    float dt;
    float clockAfter;
    bool animates;
};

// At most one step per frame and per 0.07 s; a frame that animates does not
// add its own time, and a backlog beyond one step is dropped.
TEST_F(DeviceTest, UpdateAnimatesEverySeventyMilliseconds) {
    const ClockStep steps[] = {
        {0.05f, 0.05f, false}, {0.05f, 0.10f, false}, {0.05f, 0.03f, true},
        {0.03f, 0.06f, false}, {0.01f, 0.07f, false}, {0.01f, 0.08f, false},
        {0.50f, 0.01f, true},  {0.50f, 0.51f, false}, {0.02f, 0.0f, true},
    };
    DeviceComplex& paddle = MakePaddle();
    for (const ClockStep& step : steps) {
        size_t systems = mGame->particleSystems.size();
        EXPECT_EQ(paddle.update(step.dt), 1);
        EXPECT_NEAR(paddle.animClock, step.clockAfter, 1e-5f);
        EXPECT_EQ(mGame->particleSystems.size(), systems + (step.animates ? 1 : 0))
            << "after " << step.dt << " s to " << step.clockAfter;
    }
}

TEST_F(DeviceTest, EveryAnimationStepLeavesAnExhaust) {
    DeviceComplex& paddle = MakePaddle(30.0f, 12.0f, 65.0f);
    paddle.animate();
    ExpectExhaustBelow(*mGame, paddle, 30);

    ApplyEffectQuality(false);
    paddle.moveBy(2.0f);
    paddle.animate();
    EXPECT_EQ(mGame->particleSystems.size(), 2u);
    ExpectExhaustBelow(*mGame, paddle, 10);
}

TEST_F(DeviceTest, RecoilLowersTheTopForOneStep) {
    DeviceComplex& paddle = MakePaddle(44.0f, 10.3f, 65.0f);
    paddle.recoilActive = 1;

    paddle.animate();
    EXPECT_FLOAT_EQ(paddle.top->y, 10.0f);
    EXPECT_FLOAT_EQ(paddle.middle->y, 10.3f);
    EXPECT_FLOAT_EQ(paddle.bottom->y, 10.3f);
    EXPECT_EQ(paddle.recoilIndex, 1);
    EXPECT_EQ(paddle.recoilActive, 1);
    EXPECT_EQ(paddle.middle->recoiling, 1);

    paddle.animate();
    EXPECT_FLOAT_EQ(paddle.top->y, 10.3f);
    EXPECT_EQ(paddle.recoilIndex, 0);
    EXPECT_EQ(paddle.recoilActive, 0);
    EXPECT_EQ(paddle.middle->recoiling, 0);

    paddle.animate();
    EXPECT_FLOAT_EQ(paddle.top->y, 10.3f);
}

// With the defaults the step is pi / 32 and a step is taken while the lean is
// under pi / 9: four steps into a motion, then the lean holds; at rest it goes
// back and snaps to 0 once it is under 0.1.
TEST_F(DeviceTest, PaddleLeansIntoItsMotionAndStraightensUp) {
    const float step = kPi / 32.0f;
    const struct {
        int32_t direction;
        float tilt;
    } steps[] = {
        {DeviceComplex::MOVED_LEFT, step},
        {DeviceComplex::MOVED_LEFT, 2 * step},
        {DeviceComplex::MOVED_LEFT, 3 * step},
        {DeviceComplex::MOVED_LEFT, 4 * step},
        {DeviceComplex::MOVED_LEFT, 4 * step},
        {DeviceComplex::NOT_MOVED, 3 * step},
        {DeviceComplex::MOVED_RIGHT, 2 * step},
        {DeviceComplex::NOT_MOVED, 0.0f},  // one step back is under 0.1
        {DeviceComplex::NOT_MOVED, 0.0f},
        {DeviceComplex::MOVED_RIGHT, -step},
        {DeviceComplex::MOVED_RIGHT, -2 * step},
        {DeviceComplex::MOVED_RIGHT, -3 * step},
        {DeviceComplex::MOVED_RIGHT, -4 * step},
        {DeviceComplex::MOVED_RIGHT, -4 * step},
        {DeviceComplex::NOT_MOVED, -3 * step},
        {DeviceComplex::NOT_MOVED, -2 * step},
        {DeviceComplex::NOT_MOVED, 0.0f},
    };
    DeviceComplex& paddle = MakePaddle();
    int n = 0;
    for (const auto& s : steps) {
        paddle.direction = s.direction;
        paddle.animate();
        EXPECT_NEAR(paddle.tilt, s.tilt, 1e-5f) << "step " << ++n;
        EXPECT_EQ(paddle.direction, DeviceComplex::NOT_MOVED);
        EXPECT_EQ(paddle.middle->angle, paddle.tilt);
        EXPECT_EQ(paddle.bottom->angle, paddle.tilt);
        EXPECT_EQ(paddle.top->angle, 0.0f);
    }
}

TEST_F(DeviceTest, LeanFollowsTheAngleSettings) {
    mGame->DeviceAngle = 3.0f;    // up to pi / 3
    mGame->DDeviceAngle = 10.0f;  // in steps of pi / 10
    DeviceComplex& paddle = MakePaddle();
    for (int i = 0; i < 10; ++i) {
        paddle.direction = DeviceComplex::MOVED_RIGHT;
        paddle.animate();
    }
    EXPECT_NEAR(paddle.tilt, -4.0f * kPi / 10.0f, 1e-5f);
}

// The sparkle lies anywhere on the top but 2.5 units at either end.
TEST_F(DeviceTest, SparkleStaysOnTheTop) {
    std::srand(7);
    for (int size = 0; size < 3; ++size) {
        mGame->clear();
        DeviceComplex& paddle = MakePaddle();
        if (size == 1) paddle.makeSmaller();
        if (size == 2) paddle.makeBigger();
        SCOPED_TRACE(testing::Message() << "width " << paddle.width);
        float half = (paddle.width - 5.0f) / 2.0f;
        float lowest = half, highest = -half;
        for (int i = 0; i < 400; ++i) {
            paddle.animate();
            lowest = std::fmin(lowest, paddle.sparkleOffset);
            highest = std::fmax(highest, paddle.sparkleOffset);
        }
        EXPECT_GE(lowest, -half - 1e-4f);
        EXPECT_LE(highest, half + 1e-4f);
        EXPECT_LT(lowest, -0.8f * half);
        EXPECT_GT(highest, 0.8f * half);
    }
}

// From 10 units below the rest height the paddle climbs by DeviceFly each
// step, leaving exhaust, until its contact centre is within one step of
// 10.3; then its parts settle at 10.3 and the board depth.
TEST_F(DeviceTest, FlightEndsWithinOneStepOfTheRestHeight) {
    DeviceComplex& paddle = MakePaddle(44.0f, 10.3f - 10.0f, 60.0f);
    const float step = mGame->DeviceFly;
    int flightSteps = 0;
    for (;;) {
        paddle.lastDx = 0.5f;
        float before = paddle.top->y;
        size_t systems = mGame->particleSystems.size();
        int32_t arrived = paddle.flyIn();
        EXPECT_EQ(paddle.lastDx, 0.0f);
        if (arrived) {
            EXPECT_GE(before + 1.6f, 10.3f - step - 1e-4f);
            EXPECT_EQ(mGame->particleSystems.size(), systems);
            break;
        }
        ++flightSteps;
        ASSERT_LT(flightSteps, 1000);
        EXPECT_LT(before + 1.6f, 10.3f - step + 1e-4f);
        EXPECT_NEAR(paddle.top->y, before + step, 1e-5f);
        EXPECT_EQ(paddle.middle->y, paddle.top->y);
        EXPECT_EQ(paddle.bottom->y, paddle.top->y);
        EXPECT_EQ(paddle.top->z, 60.0f);
        ExpectExhaustBelow(*mGame, paddle, 20);
    }
    EXPECT_NEAR(flightSteps, (8.7f - 0.3f) / step, 2.0f);
    EXPECT_EQ(mGame->particleSystems.size(), static_cast<size_t>(flightSteps));
    for (const CDevicePart* part : PartsOf(paddle)) {
        EXPECT_FLOAT_EQ(part->x, 44.0f);
        EXPECT_FLOAT_EQ(part->y, 10.3f);
        EXPECT_FLOAT_EQ(part->z, 65.0f);
    }
    EXPECT_EQ(paddle.flyIn(), 1);
}

TEST_F(DeviceTest, FlightStepIsTheDeviceFlySetting) {
    mGame->DeviceFly = 0.5f;
    DeviceComplex& paddle = MakePaddle(44.0f, 0.3f, 65.0f);
    ApplyEffectQuality(false);
    EXPECT_EQ(paddle.flyIn(), 0);
    EXPECT_FLOAT_EQ(paddle.top->y, 0.8f);
    ExpectExhaustBelow(*mGame, paddle, 6);
}

TEST_F(DeviceTest, PaddleAtOrAboveItsPlaceArrivesAtOnce) {
    for (float y : {8.7f, 10.3f, 20.0f}) {
        mGame->clear();
        DeviceComplex& paddle = MakePaddle(50.0f, y, 65.0f);
        EXPECT_EQ(paddle.flyIn(), 1) << "from " << y;
        EXPECT_FLOAT_EQ(paddle.top->y, 10.3f);
        EXPECT_FLOAT_EQ(paddle.bottom->y, 10.3f);
        EXPECT_TRUE(mGame->particleSystems.empty());
    }
}

std::vector<CFlash*> Flashes(const CGame& game) {
    std::vector<CFlash*> flashes;
    for (CGameObject* effect : game.effects) {
        if (auto* flash = dynamic_cast<CFlash*>(effect)) flashes.push_back(flash);
    }
    return flashes;
}

// About one tick in ten lights a flash, 3 units or less to either side in
// steps of 0.1, a little above the top and in front of the bottom.
TEST_F(DeviceTest, BottomLightsAFlashOneTickInTen) {
    DeviceComplex& paddle = MakePaddle(40.0f, 10.3f, 65.0f);
    paddle.top->y = 10.0f;  // the recoil holds the top down
    std::srand(11);
    for (int i = 0; i < 1000; ++i) paddle.bottom->tick(0.1f);

    std::vector<CFlash*> flashes = Flashes(*mGame);
    EXPECT_GT(flashes.size(), 60u);
    EXPECT_LT(flashes.size(), 140u);
    EXPECT_EQ(mGame->effects.size(), flashes.size());
    float lowest = 0.0f, highest = 0.0f;
    for (CFlash* flash : flashes) {
        EXPECT_GE(flash->x, -3.0f - 1e-5f);
        EXPECT_LE(flash->x, 3.0f + 1e-5f);
        EXPECT_NEAR(flash->x * 10.0f, std::round(flash->x * 10.0f), 1e-3f);
        EXPECT_FLOAT_EQ(flash->y, 11.4f);
        EXPECT_FLOAT_EQ(flash->z, 57.0f);
        lowest = std::fmin(lowest, flash->x);
        highest = std::fmax(highest, flash->x);
    }
    EXPECT_LT(lowest, -2.0f);
    EXPECT_GT(highest, 2.0f);
}

TEST_F(DeviceTest, BottomWithoutAPaddleInTheGameLightsNothing) {
    DeviceComplex& paddle = MakePaddle();
    mGame->device = nullptr;
    std::srand(11);
    for (int i = 0; i < 200; ++i) paddle.bottom->tick(0.1f);
    EXPECT_TRUE(mGame->effects.empty());
    mGame->device = &paddle;
}

}  // namespace
