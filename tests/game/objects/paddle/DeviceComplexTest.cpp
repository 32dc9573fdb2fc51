// The paddle's making and giving back of its parts, its sideways moves, its
// sizes, the bounce slope, the gun's clock and its pairs of shots, and the enemy shot.
#include "game/objects/paddle/DeviceComplex.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <typeinfo>
#include <vector>

#include "game/GameTestObjects.h"
#include "game/objects/effects/DeviceExplosion.h"
#include "game/objects/paddle/DeviceTestFixture.h"
#include "game/objects/shots/Bullet.h"
#include "game/objects/shots/Missile.h"
#include "game/objects/shots/SuperMissile.h"
#include "support/TempFolder.h"

namespace {

using device_test::DeviceTest;
using device_test::gClockMs;
using device_test::PartsOf;
using game_test::DeleteRecord;
using game_test::TestObject;

// The comparison allows a few units in the last place, because moved positions are float sums such
// as 10.3 + 100.
void ExpectPartAt(const CDevicePart* part, float x, float y, float z) {
    EXPECT_FLOAT_EQ(part->x, x);
    EXPECT_FLOAT_EQ(part->y, y);
    EXPECT_FLOAT_EQ(part->z, z);
}

// Fits only while the three parts share one point. A top lowered by the recoil or a shifted bottom
// has to be checked part by part.
void ExpectPaddleAt(const DeviceComplex& paddle, float x, float y, float z) {
    for (const CDevicePart* part : PartsOf(paddle)) {
        ExpectPartAt(part, x, y, z);
    }
}

// Used for a new paddle and for one after resetParts, so the constructor and the reset must agree
// on all these values.
void ExpectFreshValues(const DeviceComplex& paddle) {
    EXPECT_EQ(paddle.sparkleOffset, 0.0f);
    EXPECT_EQ(paddle.recoilActive, 0);
    EXPECT_EQ(paddle.recoilIndex, 0);
    EXPECT_EQ(paddle.direction, DeviceComplex::NOT_MOVED);
    // The timer starts well above the default bullet period, which lies between 0.08 and 0.13 s by
    // the firing steps below, so a new gun does not wait for its first shot.
    EXPECT_FLOAT_EQ(paddle.fireTimer, 0.9f);
    EXPECT_EQ(paddle.lastFireTime, 0.0f);
    EXPECT_EQ(paddle.animClock, 0.0f);
    EXPECT_EQ(paddle.tilt, 0.0f);
    EXPECT_FLOAT_EQ(paddle.width, 14.6f);
    EXPECT_EQ(paddle.gun, DeviceComplex::GUN_NONE);
    EXPECT_EQ(paddle.lastDx, 0.0f);
    EXPECT_EQ(paddle.magnet, 0);
    EXPECT_EQ(paddle.shield, 0);
}

TEST_F(DeviceTest, NewPaddleRegistersThreePartsOnOnePoint) {
    DeviceComplex& paddle = MakePaddle(44.0f, 0.3f, 65.0f);
    // The parts are registered top, middle, bottom, and the registry keeps that order.
    EXPECT_EQ(mGame->objects, (std::vector<CEntity*>{paddle.top, paddle.middle, paddle.bottom}));
    ExpectPaddleAt(paddle, 44.0f, 0.3f, 65.0f);
    EXPECT_EQ(paddle.top->modelName, "top.x");
    EXPECT_EQ(paddle.middle->modelName, "middle.x");
    EXPECT_EQ(paddle.bottom->modelName, "bottom.x");
    EXPECT_STREQ(paddle.top->texturePath, "Graphics\\top.png");

    // Only the bottom has a period; every part ticks at its first update.
    EXPECT_EQ(paddle.top->period, 0.0f);
    EXPECT_EQ(paddle.middle->period, 0.0f);
    EXPECT_FLOAT_EQ(paddle.bottom->period, 0.1f);
    for (const CDevicePart* part : PartsOf(paddle)) {
        EXPECT_FLOAT_EQ(part->accumulator, 0.6f);
    }

    // The position is not the parts' own point: it lies 1.6 higher (0.3 + 1.6 = 1.9) and 8 less in
    // depth (65 - 8 = 57).
    EXPECT_FLOAT_EQ(paddle.position.x, 44.0f);
    EXPECT_FLOAT_EQ(paddle.position.y, 1.9f);
    EXPECT_FLOAT_EQ(paddle.position.z, 57.0f);
    // The two offsets add up to zero, so a full recoil brings the top back to its height.
    EXPECT_EQ(paddle.recoilOffsets, (std::vector<float>{-0.3f, 0.3f}));
    ExpectFreshValues(paddle);

    DeviceComplex::Point exhaust = paddle.exhaustOrigin();
    EXPECT_FLOAT_EQ(exhaust.x, 44.0f);
    EXPECT_FLOAT_EQ(exhaust.y, 0.3f - 7.0f);
    EXPECT_FLOAT_EQ(exhaust.z, 65.0f);
}

// Fills the master list so that only the given number of entries are free.
void FillRegistry(CGame& game, size_t free) {
    // The number of free places must not exceed kMaxObjects, or the unsigned difference wraps to a
    // huge count. A failed ASSERT leaves only this helper, not the calling test.
    while (game.objects.size() < CGame::kMaxObjects - free) {
        ASSERT_TRUE(game.addObject(game_test::Owned(new TestObject("filler", nullptr))));
    }
}

// The paddle cannot play without its parts: past the registry's last place
// they still enter it, each refusal and failure logged.
TEST_F(DeviceTest, PartsPastAFullRegistryStillEnterIt) {
    FillRegistry(*mGame, 0);
    DeviceComplex& paddle = MakePaddle();
    EXPECT_EQ(mGame->objects.size(), CGame::kMaxObjects + 3);
    // The three parts stand at the very end, past the limit, still in their usual order.
    EXPECT_EQ(std::vector<CEntity*>(mGame->objects.end() - 3, mGame->objects.end()),
              (std::vector<CEntity*>{paddle.top, paddle.middle, paddle.bottom}));
    // Each refusal, its failure line right after it, part by part.
    std::string log = ReadTextFile("app.log");
    // Each search starts where the last one matched, which also checks the order of the parts. The
    // part names differ, so the same lines cannot match twice.
    size_t at = 0;
    for (const char* part : {"Top", "Middle", "Bottom"}) {
        std::string lines = std::string("Level error: too many objects.\nDeviceComplex ") + part +
                            " creation FAILED\n";
        at = log.find(lines, at);
        ASSERT_NE(at, std::string::npos) << part << "\n" << log;
    }

    // The paddle goes on with its parts, and the clearing frees them.
    paddle.moveBy(1.0f);
    ExpectPaddleAt(paddle, 45.0f, DeviceComplex::kRestY, DeviceComplex::kBoardDepth);
    // Clearing deletes the paddle as well, so the reference must not be used after this.
    mGame->clear();
    EXPECT_EQ(mGame->device, nullptr);
    EXPECT_TRUE(mGame->objects.empty());
}

TEST_F(DeviceTest, RegistryWithRoomForOnePartTakesTheTopInItsLastPlace) {
    FillRegistry(*mGame, 1);
    DeviceComplex& paddle = MakePaddle();
    EXPECT_EQ(mGame->objects[CGame::kMaxObjects - 1], paddle.top);
    std::string log = ReadTextFile("app.log");
    // The missing line for the top shows that a failure is logged only for a part that was
    // refused.
    EXPECT_EQ(log.find("DeviceComplex Top creation FAILED"), std::string::npos);
    EXPECT_NE(log.find("DeviceComplex Middle creation FAILED"), std::string::npos);
    EXPECT_NE(log.find("DeviceComplex Bottom creation FAILED"), std::string::npos);
    mGame->clear();
    EXPECT_EQ(mGame->device, nullptr);
}

TEST_F(DeviceTest, DeletedPaddleTakesItsPartsOutOfTheRegistry) {
    DeleteRecord deleted;
    auto* before = new TestObject("before", &deleted);
    auto* after = new TestObject("after", &deleted);
    mGame->addObject(game_test::Owned(before));
    // Made directly instead of through MakePaddle, since this test deletes the paddle itself. The
    // neighbours on both sides show that exactly the three parts between them go and that the rest
    // keep their order.
    DeviceComplex* paddle = new DeviceComplex(44.0f, 10.3f, 65.0f);
    mGame->addObject(game_test::Owned(after));
    ASSERT_EQ(mGame->objects.size(), 5u);

    delete paddle;
    EXPECT_EQ(mGame->objects, (std::vector<CEntity*>{before, after}));
    // Deleting the paddle must not delete the objects around its parts; they go only with the
    // clearing, in list order.
    EXPECT_TRUE(deleted.empty());
    mGame->clear();
    EXPECT_EQ(deleted, (DeleteRecord{"before", "after"}));
}

TEST_F(DeviceTest, ClearingTheBoardDeletesThePaddleAndItsParts) {
    MakePaddle();
    mGame->addObject(game_test::Owned(new TestObject("other", nullptr)));
    mGame->clear();
    EXPECT_EQ(mGame->device, nullptr);
    EXPECT_TRUE(mGame->objects.empty());
    // A second clearing finds no paddle.
    mGame->clear();
    EXPECT_EQ(mGame->device, nullptr);
}

struct MoveCase {
    float startX;
    float dx;
    bool accepted;
};

// The top's x keeps within 5.0 to 82.5 (walls 3.0 and 84.5 less 2) whatever
// the width; a step past the limit is dropped whole, not cut to it.
TEST_F(DeviceTest, MoveByTakesWholeStepsWithinTheWalls) {
    // Every ordered comparison with NaN is false, so a check that only rejected values outside the
    // walls would let it through. The move must be accepted only when the new x is proved to be
    // inside.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Both limits are included: 6 - 1 = 5.0 and 81.5 + 1 = 82.5 are taken, while 7 - 3 = 4 and 80
    // + 3 = 83 are refused.
    const MoveCase cases[] = {
        {44.0f, 1.5f, true},   {44.0f, -2.0f, true},  {44.0f, 0.0f, true}, {6.0f, -1.0f, true},
        {7.0f, -3.0f, false},  {5.0f, -0.01f, false}, {81.5f, 1.0f, true}, {80.0f, 3.0f, false},
        {82.5f, 0.01f, false}, {44.0f, nan, false},   {44.0f, inf, false}, {44.0f, -inf, false},
    };
    // These marks are set before each move. No case moves by 0.7, so a refused step that still
    // wrote lastDx would be seen.
    const float oldDx = 0.7f;
    const int32_t oldDirection = DeviceComplex::MOVED_LEFT;
    DeviceComplex& paddle = MakePaddle();
    for (int size = 0; size < 3; ++size) {
        // Each size has to start from the standard one. Without the reset, the third round would
        // grow the small paddle back to 14.6 and never test the width of 19.7.
        paddle.resetParts();
        if (size == 1) paddle.makeSmaller();
        if (size == 2) paddle.makeBigger();
        for (const MoveCase& c : cases) {
            SCOPED_TRACE(testing::Message()
                         << "width " << paddle.width << ", " << c.startX << " by " << c.dx);
            paddle.setPosition(c.startX, 10.3f, 65.0f);
            paddle.lastDx = oldDx;
            paddle.direction = oldDirection;

            // The result is 0 for taken and refused steps alike, so a caller cannot tell them
            // apart by it.
            EXPECT_EQ(paddle.moveBy(c.dx), 0);
            float expectedX = c.accepted ? c.startX + c.dx : c.startX;
            ExpectPaddleAt(paddle, expectedX, 10.3f, 65.0f);
            if (!c.accepted) {
                EXPECT_EQ(paddle.lastDx, oldDx);
                EXPECT_EQ(paddle.direction, oldDirection);
                continue;
            }
            EXPECT_EQ(paddle.lastDx, c.dx);
            // A step of zero is accepted and stored in lastDx, but it leaves the earlier direction
            // standing.
            int32_t expectedDirection = c.dx > 0.0f   ? DeviceComplex::MOVED_RIGHT
                                        : c.dx < 0.0f ? DeviceComplex::MOVED_LEFT
                                                      : oldDirection;
            EXPECT_EQ(paddle.direction, expectedDirection);
        }
    }
}

TEST_F(DeviceTest, MoveCarriesALoweredTopAlong) {
    DeviceComplex& paddle = MakePaddle();
    // The top is lowered by hand as the recoil does it. A move adds to x only, so the 0.3 between
    // the top and the other parts survives.
    paddle.top->y -= 0.3f;
    paddle.moveBy(-4.0f);
    ExpectPartAt(paddle.top, 40.0f, 10.0f, 65.0f);
    ExpectPartAt(paddle.middle, 40.0f, 10.3f, 65.0f);
    ExpectPartAt(paddle.bottom, 40.0f, 10.3f, 65.0f);
}

struct SizeStep {
    bool bigger;
    int32_t result;
    const char* model;
    float width;
};

TEST_F(DeviceTest, SizeStepsStopAtBothEnds) {
    // The sizes form a chain from small through standard to big. A step past either end returns 0
    // and leaves the model, texture and width as they were.
    const SizeStep steps[] = {
        {false, 1, "top-small.x", 11.2f}, {false, 0, "top-small.x", 11.2f},
        {true, 1, "top.x", 14.6f},        {true, 1, "top-big.x", 19.7f},
        {true, 0, "top-big.x", 19.7f},    {false, 1, "top.x", 14.6f},
        {false, 1, "top-small.x", 11.2f}, {true, 1, "top.x", 14.6f},
    };
    DeviceComplex& paddle = MakePaddle();
    for (const SizeStep& step : steps) {
        int32_t result = step.bigger ? paddle.makeBigger() : paddle.makeSmaller();
        EXPECT_EQ(result, step.result)
            << (step.bigger ? "bigger to " : "smaller to ") << step.model;
        EXPECT_EQ(paddle.top->modelName, step.model);
        // The texture takes the model's name without its last two characters: top-small.x becomes
        // Graphics\top-small.png.
        EXPECT_STREQ(paddle.top->texturePath,
                     (std::string("Graphics\\") +
                      std::string(step.model, std::strlen(step.model) - 2) + ".png")
                         .c_str());
        EXPECT_FLOAT_EQ(paddle.width, step.width);
    }
    // Only the top changes with the size; the other two parts keep their models.
    EXPECT_EQ(paddle.middle->modelName, "middle.x");
    EXPECT_EQ(paddle.bottom->modelName, "bottom.x");
}

TEST_F(DeviceTest, SizeStepsCompareTheWholeModelName) {
    DeviceComplex& paddle = MakePaddle();
    // This name begins with top.x, so a comparison of the beginning alone would take it for the
    // standard size and change it.
    paddle.top->setModel("top.xx");
    EXPECT_EQ(paddle.makeBigger(), 0);
    EXPECT_EQ(paddle.makeSmaller(), 0);
    EXPECT_EQ(paddle.top->modelName, "top.xx");
    EXPECT_FLOAT_EQ(paddle.width, 14.6f);
}

TEST_F(DeviceTest, ResetGivesTheStandardModelsAndValuesInPlace) {
    DeviceComplex& paddle = MakePaddle();
    // Each value from here on is moved away from its default, so that a field the reset forgets
    // shows up in the check below.
    paddle.makeBigger();
    paddle.bottom->setModel("bottom-missile.x");
    paddle.gun = DeviceComplex::GUN_MISSILES;
    paddle.magnet = 1;
    paddle.shield = 1;
    paddle.recoilActive = 1;
    paddle.recoilIndex = 1;
    paddle.direction = DeviceComplex::MOVED_RIGHT;
    paddle.fireTimer = 0.3f;
    paddle.lastFireTime = 5.0f;
    paddle.animClock = 0.05f;
    paddle.tilt = 0.3f;
    paddle.sparkleOffset = 2.0f;
    paddle.lastDx = 1.0f;
    paddle.setPosition(20.0f, 30.0f, 40.0f);
    paddle.top->y = 29.7f;

    paddle.resetParts();
    EXPECT_EQ(paddle.top->modelName, "top.x");
    EXPECT_EQ(paddle.middle->modelName, "middle.x");
    EXPECT_EQ(paddle.bottom->modelName, "bottom.x");
    ExpectFreshValues(paddle);
    // The list still has two offsets; a reset that appended them again would leave four.
    EXPECT_EQ(paddle.recoilOffsets.size(), 2u);
    // The reset leaves positions alone. Even the top stays 0.3 lower, although the recoil flag and
    // index are back at 0.
    ExpectPartAt(paddle.top, 20.0f, 29.7f, 40.0f);
    ExpectPartAt(paddle.middle, 20.0f, 30.0f, 40.0f);
    ExpectPartAt(paddle.bottom, 20.0f, 30.0f, 40.0f);
}

TEST_F(DeviceTest, BounceSlopeIsSteepNearTheCentre) {
    // The slope is 7.5 / d, held within 10 either way: 3 gives 2.5 and 0.75 gives exactly 10,
    // while 0.5 would give 15 and is cut to 10. A hit at the very centre has no quotient and
    // counts with the negative side.
    const struct {
        float d;
        float slope;
    } cases[] = {
        {0.5f, 10.0f},  {0.0f, -10.0f},   {-0.5f, -10.0f}, {0.7499f, 10.0f}, {-0.7499f, -10.0f},
        {0.75f, 10.0f}, {-0.75f, -10.0f}, {7.5f, 1.0f},    {-7.5f, -1.0f},   {3.0f, 2.5f},
    };
    DeviceComplex& paddle = MakePaddle(40.0f);
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(paddle.bounceSlope(40.0f + c.d), c.slope) << "d = " << c.d;
    }
}

TEST_F(DeviceTest, WithoutAGunTheFireClockIsLeftAlone) {
    DeviceComplex& paddle = MakePaddle();
    // The clock is well past zero, so a call that kept time without a gun would change both values
    // checked below.
    gClockMs = 5000;
    paddle.fire();
    paddle.fire();
    EXPECT_FLOAT_EQ(paddle.fireTimer, 0.9f);
    EXPECT_EQ(paddle.lastFireTime, 0.0f);
}

struct FireStep {
    uint32_t clockMs;
    float timer;  // after the call; 0 when a pair left
};

// A pair leaves each time more than the bullet period has gathered; the first
// press after the gun is taken fires at once.
TEST_F(DeviceTest, GunFiresWhenMoreThanTheBulletPeriodHasPassed) {
    // The timer starts at 0.9, so the first call fires. The gathered time is then 0.05 and 0.08,
    // and 0.13 at 5130 ms fires again. The long wait up to 9000 ms still ends with the timer at 0,
    // with nothing carried over.
    const FireStep steps[] = {
        {5000, 0.0f}, {5050, 0.05f}, {5080, 0.08f}, {5130, 0.0f}, {5160, 0.03f}, {9000, 0.0f},
    };
    DeviceComplex& paddle = MakePaddle();
    paddle.gun = DeviceComplex::GUN_BULLETS;
    for (const FireStep& step : steps) {
        gClockMs = step.clockMs;
        paddle.fire();
        // Differences between float times of several seconds lose their last digits, hence the
        // wider tolerance.
        EXPECT_NEAR(paddle.fireTimer, step.timer, 1e-4f) << "at " << step.clockMs << " ms";
        // This time is stored at every call with a gun, not only when a pair leaves. The timer
        // would otherwise count the same stretch twice.
        EXPECT_FLOAT_EQ(paddle.lastFireTime, static_cast<float>(step.clockMs) * 0.001f);
    }
}

TEST_F(DeviceTest, GunFollowsTheBulletPeriodSetting) {
    // With a period of 0.5 s, the 0.4 s gathered at 1400 ms is not enough, and the 0.6 s at 1600
    // ms is.
    mGame->BulletPeriod = 0.5f;
    DeviceComplex& paddle = MakePaddle();
    paddle.gun = DeviceComplex::GUN_SUPER_MISSILES;
    gClockMs = 1000;
    paddle.fire();
    ASSERT_EQ(paddle.fireTimer, 0.0f);
    gClockMs = 1400;
    paddle.fire();
    EXPECT_NEAR(paddle.fireTimer, 0.4f, 1e-4f);
    gClockMs = 1600;
    paddle.fire();
    // An exact zero can be expected because the timer is set to 0 and not reduced by the period.
    EXPECT_EQ(paddle.fireTimer, 0.0f);
}

// Each pair leaves five units either side of the bottom part, a unit above it,
// the left shot first.
TEST_F(DeviceTest, GunFiresAPairOfItsShotsBesideTheBottom) {
    const struct {
        int32_t gun;
        const std::type_info& type;
    } cases[] = {
        {DeviceComplex::GUN_BULLETS, typeid(CBullet)},
        {DeviceComplex::GUN_MISSILES, typeid(CMissile)},
        {DeviceComplex::GUN_SUPER_MISSILES, typeid(CSuperMissile)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "gun " << c.gun);
        // Clearing removes the shots and the paddle of the case before; the new paddle starts with
        // a fresh fire clock.
        mGame->clear();
        DeviceComplex& paddle = MakePaddle(40.0f, 10.3f, 65.0f);
        // The bottom is moved half a unit off the other parts, which shows whose x the shots take:
        // 40.5 - 5 = 35.5 and 40.5 + 5 = 45.5.
        paddle.bottom->x = 40.5f;
        paddle.gun = c.gun;
        gClockMs = 5000;
        paddle.fire();
        ASSERT_EQ(mGame->shots.size(), 2u);
        const float expectedX[] = {35.5f, 45.5f};
        for (size_t i = 0; i < 2; ++i) {
            CGameObject* shot = mGame->shots[i];
            // typeid gives the exact class of the shot, where a dynamic_cast would also accept a
            // class derived from the expected one.
            EXPECT_TRUE(typeid(*shot) == c.type);
            EXPECT_FLOAT_EQ(shot->x, expectedX[i]);
            EXPECT_FLOAT_EQ(shot->y, 11.3f);
            EXPECT_FLOAT_EQ(shot->z, 65.0f);
        }
        // The shots stand in the master list too, as its last two entries and in the same order.
        EXPECT_EQ(std::vector<CEntity*>(mGame->objects.end() - 2, mGame->objects.end()),
                  (std::vector<CEntity*>(mGame->shots.begin(), mGame->shots.end())));
        gClockMs = 5050;
        paddle.fire();
        EXPECT_EQ(mGame->shots.size(), 2u) << "not before the bullet period";
    }
}

struct ShotCase {
    int32_t shield;
    int32_t respectShield;
    bool destroyed;
};

TEST_F(DeviceTest, EnemyShotDestroysThePaddleUnlessTheShieldHolds) {
    const ShotCase cases[] = {
        {1, 1, false},
        {1, 0, true},  // a bomb ignores the shield
        {0, 1, true},
        {0, 0, true},
    };
    for (const ShotCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "shield " << c.shield << ", respected " << c.respectShield);
        mGame->clear();
        // A destroyed paddle changes both the mode and the lives, so each case sets them anew.
        mGame->GameMode = PLAY;
        mGame->lives = 3;
        DeviceComplex& paddle = MakePaddle(30.0f, 10.3f, 65.0f);
        paddle.shield = c.shield;
        paddle.bottom->x = 30.5f;  // the blast is made where the bottom is
        paddle.hitByShot(c.respectShield);
        if (!c.destroyed) {
            // A shot that the shield holds leaves no trace: no blast, no moved part, no lost life
            // and no change of mode.
            EXPECT_TRUE(mGame->effects.empty());
            ExpectPartAt(paddle.top, 30.0f, 10.3f, 65.0f);
            ExpectPartAt(paddle.bottom, 30.5f, 10.3f, 65.0f);
            EXPECT_EQ(mGame->lives, 3);
            EXPECT_EQ(mGame->GameMode, PLAY);
            continue;
        }
        ASSERT_EQ(mGame->effects.size(), 1u);
        auto* blast = dynamic_cast<CDeviceExplosion*>(mGame->effects.front());
        ASSERT_NE(blast, nullptr);
        // The blast was the last object added to the master list.
        EXPECT_EQ(mGame->objects.back(), blast);
        EXPECT_FLOAT_EQ(blast->x, 30.5f);
        // The blast stays at the old height of 10.3 although the bottom ends at 110.3, so its
        // place must be taken before the parts are moved.
        EXPECT_FLOAT_EQ(blast->y, 10.3f);
        EXPECT_FLOAT_EQ(blast->z, 65.0f);
        // The parts are lifted by 100 units and not deleted. Each keeps its own x, so the bottom
        // stays half a unit to the side.
        ExpectPartAt(paddle.top, 30.0f, 110.3f, 65.0f);
        ExpectPartAt(paddle.middle, 30.0f, 110.3f, 65.0f);
        ExpectPartAt(paddle.bottom, 30.5f, 110.3f, 65.0f);
        // The hit costs exactly one life, and the mode changes within the same call.
        EXPECT_EQ(mGame->lives, 2);
        EXPECT_EQ(mGame->GameMode, DEVICE_LEAVE);
    }
}

}  // namespace
