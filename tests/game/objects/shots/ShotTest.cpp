// The shots: their making and sounds, the flight in half-unit steps, the hit
// tests at their strict bounds, the missile's blast, the super missile that
// flies on, the enemy shots against the paddle and its shield, the missile
// trail, the drawing and who owns the shots.
#include "game/objects/shots/Bullet.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "game/GameTestObjects.h"
#include "game/objects/BoardCoordinates.h"
#include "game/objects/HitSide.h"
#include "game/objects/balls/BallKind.h"
#include "game/objects/bricks/UsualBrick.h"
#include "game/objects/effects/DeviceExplosion.h"
#include "game/objects/effects/Explosion.h"
#include "game/objects/paddle/DevicePart.h"
#include "game/objects/particles/ParticleSystem.h"
#include "game/objects/particles/Trail.h"
#include "game/objects/robots/RobotFire.h"
#include "game/objects/robots/RobotOkr.h"
#include "game/objects/robots/RobotTestBoard.h"
#include "game/objects/shots/EnemyBomb.h"
#include "game/objects/shots/EnemyBullet.h"
#include "game/objects/shots/Missile.h"
#include "game/objects/shots/SuperMissile.h"
#include "support/TempFolder.h"
#include "support/TestImages.h"

namespace {

using robot_test::RecordingTarget;
using robot_test::RobotBoard;

// The enumerators' values index the names in NameOf, so the two orders must match. NewShot has a
// case for each kind; a kind added without one would be made as a plain CBullet.
enum ShotKind { BULLET, ENEMY_BULLET, ENEMY_BOMB, MISSILE, SUPER_MISSILE };

// The array is local, but the string literals it points to live as long as the program, so the
// returned pointer stays good.
const char* NameOf(ShotKind kind) {
    const char* const names[] = {"CBullet", "CEnemyBullet", "CEnemyBomb", "CMissile",
                                 "CSuperMissile"};
    return names[kind];
}

// Makes the shot without handing it to the game, so the caller owns the result. The sound flag
// reaches only the two bullets and the missile; the bomb and the super missile are built without
// it.
CBullet* NewShot(ShotKind kind, float x, float y, int32_t withSound = 0) {
    const float z = 65.0f;
    switch (kind) {
        case ENEMY_BULLET:
            return new CEnemyBullet(x, y, z, withSound);
        case ENEMY_BOMB:
            return new CEnemyBomb(x, y, z);
        case MISSILE:
            return new CMissile(x, y, z, withSound);
        case SUPER_MISSILE:
            return new CSuperMissile(x, y, z);
        // Leaves the switch for the return at the end, which also gives the compiler a value on
        // every path.
        case BULLET:
            break;
    }
    return new CBullet(x, y, z, withSound);
}

class ShotTest : public RobotBoard {
protected:
    // A shot on the board, owned by the master list.
    CBullet* Launch(ShotKind kind, float x, float y) {
        // The raw pointer is kept because ownership moves to the game on the next line. Tests may
        // use it until the game is cleared or a purge takes the dead shot.
        CBullet* shot = NewShot(kind, x, y);
        EXPECT_TRUE(mGame->addShot(game_test::Owned(shot)));
        return shot;
    }
    // A target that never breaks, in the brick list.
    RecordingTarget* Target(float x, float y, float halfWidth = 2.5f, float halfHeight = 1.5f) {
        // The one half height serves upwards and downwards alike. PlaceRobot is the counterpart
        // for a target in the robot list.
        return Place(new RecordingTarget(x, y, halfWidth, halfHeight));
    }
    // RecordingTarget adds one entry to kinds for each ballHit, so the length of that list is the
    // number of hits.
    size_t HitsOn(const RecordingTarget* target) const { return target->kinds.size(); }
};

// Builds each shot outside the game and reads its fields back, so nothing here depends on flight
// or on the lists.
TEST_F(ShotTest, EachShotHasItsLookAndLaunchSound) {
    const struct {
        ShotKind kind;
        int32_t withSound;
        const char* model;
        const char* image;
        std::vector<std::string> sounds;
    } cases[] = {
        {BULLET, 1, "", "Graphics\\bullet.jpg", {"bullet.wav"}},
        {BULLET, 0, "", "Graphics\\bullet.jpg", {}},
        {ENEMY_BULLET, 1, "", "Graphics\\enemybullet.jpg", {"enemybullet.wav"}},
        {ENEMY_BULLET, 0, "", "Graphics\\enemybullet.jpg", {}},
        {ENEMY_BOMB, 0, "bomb.x", "Graphics\\enemybullet.jpg", {"enemybomb.wav"}},
        {MISSILE, 1, "missile.x", "Graphics\\bullet.jpg", {"missile.wav"}},
        {MISSILE, 0, "missile.x", "Graphics\\bullet.jpg", {}},
        {SUPER_MISSILE, 0, "supermissile.x", "Graphics\\bullet.jpg", {"supermissile.wav"}},
    };
    // Set before any shot is built; the speed functor checked at the end of each case must carry
    // this 0.2.
    mGame->BulletSpeed = 0.2f;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << NameOf(c.kind) << ", sound " << c.withSound);
        // Empties the sound record, so that the next TakeSounds holds only what the constructor
        // played.
        TakeSounds();
        std::unique_ptr<CBullet> shot(NewShot(c.kind, 10.0f, 20.0f, c.withSound));
        // The bomb and the super missile sound although their cases say 0, since NewShot has no
        // flag to pass to them.
        EXPECT_EQ(TakeSounds(), c.sounds);
        EXPECT_EQ(shot->modelName, c.model);
        EXPECT_EQ(shot->imagePath, c.image);
        EXPECT_FLOAT_EQ(shot->period, 0.01f);
        EXPECT_FLOAT_EQ(shot->x, 10.0f);
        EXPECT_FLOAT_EQ(shot->y, 20.0f);
        EXPECT_FLOAT_EQ(shot->z, 65.0f);
        board_test::ExpectSpeedFunctor(shot->speed, {0.2f, -1.0f, 0.2f, 0.2f, 0.03f, 0.01f});
    }
}

// The target: centre (50, 50), half width 2.5, lower half height 1.5. The
// missiles test from their tip, 5 units above their point, half a unit wide;
// the super missile meets a target 0.2 wider on either side.
TEST_F(ShotTest, HitTestsAtTheirStrictBounds) {
    // A bullet hits for x between 47.5 and 52.5 and y between 48.4 and 51.6, the half height plus
    // 0.1. A missile at y 46.59 has its tip at 51.59 and hits; at 46.61 the tip is at 51.61 and
    // misses. Its half unit of width moves the sides to 47 and 53, and the super missile's extra
    // 0.2 moves them to 46.8 and 53.2.
    const struct {
        ShotKind kind;
        float x;
        float y;
        bool hits;
    } cases[] = {
        {BULLET, 50.0f, 50.0f, true},         {BULLET, 52.5f, 50.0f, false},
        {BULLET, 52.49f, 50.0f, true},        {BULLET, 47.5f, 50.0f, false},
        {BULLET, 47.51f, 50.0f, true},        {BULLET, 50.0f, 51.59f, true},
        {BULLET, 50.0f, 51.61f, false},       {BULLET, 50.0f, 48.41f, true},
        {BULLET, 50.0f, 48.39f, false},       {ENEMY_BULLET, 52.49f, 51.59f, true},
        {ENEMY_BOMB, 52.5f, 50.0f, false},    {MISSILE, 47.0f, 45.0f, false},
        {MISSILE, 47.01f, 45.0f, true},       {MISSILE, 53.0f, 45.0f, false},
        {MISSILE, 52.99f, 45.0f, true},       {MISSILE, 50.0f, 46.59f, true},
        {MISSILE, 50.0f, 46.61f, false},      {MISSILE, 50.0f, 43.41f, true},
        {MISSILE, 50.0f, 50.0f, false},       {SUPER_MISSILE, 46.79f, 45.0f, false},
        {SUPER_MISSILE, 46.82f, 45.0f, true}, {SUPER_MISSILE, 53.21f, 45.0f, false},
        {SUPER_MISSILE, 53.18f, 45.0f, true}, {SUPER_MISSILE, 50.0f, 46.61f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << NameOf(c.kind) << " at " << c.x << ", " << c.y);
        // A fresh target for each case starts the hit count at zero. It stands in no list, so only
        // the direct call below can reach it.
        RecordingTarget target(50.0f, 50.0f, 2.5f, 1.5f);
        std::unique_ptr<CBullet> shot(NewShot(c.kind, c.x, c.y));
        EXPECT_EQ(shot->hitTest(&target), c.hits ? 1 : 0);
        // The return value and the target's own record are checked apart: a hit must be reported
        // and also delivered, exactly once.
        EXPECT_EQ(HitsOn(&target), c.hits ? 1u : 0u);
    }
}

TEST_F(ShotTest, ShotsHitAsTheBallKinds) {
    const struct {
        ShotKind kind;
        int32_t ballKind;
        int32_t side;
    } cases[] = {
        {BULLET, BALL_USUAL, SIDE_BOTTOM},
        {MISSILE, BALL_FIRE, SIDE_BOTTOM},
        {SUPER_MISSILE, BALL_PLASMA, SIDE_NONE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(NameOf(c.kind));
        RecordingTarget target(50.0f, 50.0f, 2.5f, 1.5f);
        // Puts the testing point on the target's centre for each kind: the bullet's own point at
        // 50, or a missile's tip at 45 + 5.
        std::unique_ptr<CBullet> shot(NewShot(c.kind, 50.0f, c.kind == BULLET ? 50.0f : 45.0f));
        ASSERT_EQ(shot->hitTest(&target), 1);
        // The braces make a list of one element, so this also proves that there was a single hit.
        // Parentheses would make a list of that many zeros instead.
        EXPECT_EQ(target.kinds, std::vector<int32_t>{c.ballKind});
        EXPECT_EQ(target.sides, std::vector<int32_t>{c.side});
    }
}

// With the default speed a shot covers 10 units a second; a frame of 0.2 s
// is flown in four steps of half a unit, each tested.
TEST_F(ShotTest, LongFrameIsFlownInHalfUnitStepsThatMeetAThinTarget) {
    const struct {
        ShotKind kind;
        bool inRobots;
    } cases[] = {{BULLET, false}, {BULLET, true}, {MISSILE, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << NameOf(c.kind) << ", robot list " << c.inRobots);
        // Removes the thin target and the spent shot of the case before, which would otherwise
        // stand in the way of the next shot.
        mGame->clear();
        // With no half height the target is met only between 40.9 and 41.1. A single jump of two
        // units from 40 to 42 would pass over it.
        auto* thin = new RecordingTarget(50.0f, 41.0f, 2.5f, 0.0f);
        if (c.inRobots) {
            PlaceRobot(thin);
        } else {
            Place(thin);
        }
        // The missile starts 5 lower, so its tip sets out from 40 just as the bullet does.
        const float start = c.kind == MISSILE ? 35.0f : 40.0f;
        CBullet* shot = Launch(c.kind, 50.0f, start);
        shot->move(0.2f);
        EXPECT_EQ(HitsOn(thin), 1u);
        // The testing point goes 40, 40.5, 41 and stops there; the two steps left in the frame are
        // not flown.
        EXPECT_FLOAT_EQ(shot->y, start + 1.0f);  // the second step met it
        EXPECT_EQ(shot->dead, 1);
    }
    mGame->clear();
    // The control case: on an empty board the same frame is flown to its end, 40 + 4 * 0.5 = 42.
    CBullet* free = Launch(BULLET, 50.0f, 40.0f);
    free->move(0.2f);
    EXPECT_FLOAT_EQ(free->y, 42.0f);
    EXPECT_EQ(free->dead, 0);
}

// The super missile is used because it outlives its hit, so only the end of the frame, not its
// death, can keep it from the other targets.
TEST_F(ShotTest, BricksAreTestedBeforeRobotsAndOneHitEndsTheFrame) {
    RecordingTarget* brick = Target(50.0f, 41.0f);
    // It covers the same place as the brick, so the order of the two lists alone decides which is
    // hit.
    auto* robot = PlaceRobot(new RecordingTarget(50.0f, 41.0f, 2.5f, 1.5f));
    // Met with the tip between 44.4 and 47.6. The tip starts at 40 and would cross that range on
    // its way to 50 if the flight went on.
    RecordingTarget* further = Target(50.0f, 46.0f);
    CBullet* shot = Launch(SUPER_MISSILE, 50.0f, 35.0f);
    shot->move(1.0f);  // ten units, but the flight stops at the first hit
    EXPECT_EQ(HitsOn(brick), 1u);
    EXPECT_EQ(HitsOn(robot), 0u);
    EXPECT_EQ(HitsOn(further), 0u);
    EXPECT_EQ(shot->dead, 0);
}

// The target's tip window is 58.4 to 61.6; the tip goes up 0.5 a step.
TEST_F(ShotTest, SuperMissileHitsOnceAFrameWhileItOverlapsAndFliesOn) {
    RecordingTarget* target = Target(50.0f, 60.0f);
    CBullet* shot = Launch(SUPER_MISSILE, 50.0f, 53.0f);
    // The tip starts at 58. Frame 1 brings it to 58.5, just inside the window, and frame 7 to
    // 61.5, still inside. Each hit ends its frame after one step, so the missile climbs half a
    // unit a frame, not a whole one.
    for (int frame = 1; frame <= 7; ++frame) {
        shot->move(0.1f);  // a unit a frame when nothing is met
        EXPECT_EQ(HitsOn(target), static_cast<size_t>(frame));
        EXPECT_NEAR(shot->y, 53.0f + 0.5f * frame, 1e-4f);
    }
    // The first step takes the tip to 62, clear of the target, so both steps are flown: 56.5 + 1 =
    // 57.5.
    shot->move(0.1f);
    EXPECT_EQ(HitsOn(target), 7u);
    EXPECT_NEAR(shot->y, 57.5f, 1e-4f);
    EXPECT_EQ(shot->dead, 0);
}

TEST_F(ShotTest, SuperMissileDestroysBricksAndLeavesOnlyAtTheTop) {
    CUsualBrick* brick = Place(new CUsualBrick(50.0f, 60.0f, 65.0f, 2, ""));
    CBullet* shot = Launch(SUPER_MISSILE, 50.0f, 53.0f);
    // Drops the launch sound, which the super missile plays without being asked, so that only the
    // brick's sound is left to compare.
    TakeSounds();
    shot->move(0.1f);
    EXPECT_EQ(brick->dead, 1);
    EXPECT_EQ(TakeSounds(), std::vector<std::string>{"ballrect.wav"});
    // Takes the destroyed brick off the board before the climb. The brick pointer must not be used
    // after this.
    mGame->removeDeadObjects();
    while (!shot->dead && shot->y < 200.0f) shot->move(0.1f);
    EXPECT_EQ(shot->dead, 1);
    // The upper edge is judged by the missile's point, not its tip: the tip passes 97 while the
    // point is still near 92.
    EXPECT_GT(shot->y, 97.0f);
    EXPECT_LT(shot->y, 98.0f);
}

TEST_F(ShotTest, ShotsLeaveTheField) {
    // A frame of 0.05 s is a single step. From 96.4 a bullet reaches 96.9 and stays, from 96.6 it
    // reaches 97.1 and is gone. Going down, 0.6 becomes 0.1 and stays, 0.4 becomes -0.1 and is
    // gone.
    const struct {
        ShotKind kind;
        float y;
        bool gone;  // after a frame of half a unit
    } cases[] = {
        {BULLET, 96.4f, false},      {BULLET, 96.6f, true},      {MISSILE, 96.6f, true},
        {ENEMY_BULLET, 0.6f, false}, {ENEMY_BULLET, 0.4f, true}, {ENEMY_BOMB, 0.4f, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << NameOf(c.kind) << " at " << c.y);
        CBullet* shot = Launch(c.kind, 30.0f, c.y);
        shot->move(0.05f);
        EXPECT_EQ(shot->dead, c.gone ? 1 : 0);
    }
}

// Enemy shots fall through bricks and robots.
TEST_F(ShotTest, EnemyShotsFallInHalfUnitStepsAndMeetNoTarget) {
    // A bullet would hit this brick anywhere from 37.4 to 40.6, and the whole fall from 40 to 38
    // lies within that, so each step would have been a chance to hit.
    RecordingTarget* brick = Target(50.0f, 39.0f);
    for (ShotKind kind : {ENEMY_BULLET, ENEMY_BOMB}) {
        SCOPED_TRACE(NameOf(kind));
        CBullet* shot = Launch(kind, 50.0f, 40.0f);
        shot->move(0.2f);
        EXPECT_FLOAT_EQ(shot->y, 38.0f);
        EXPECT_EQ(shot->dead, 0);
    }
    // Counted once after both kinds, as they fall past the same brick and neither may touch it.
    EXPECT_EQ(HitsOn(brick), 0u);
}

// The blast of the missile destroys the bricks around its target's centre at
// once, with its sound and explosion; the missile is gone.
TEST_F(ShotTest, MissileBlastsTheBricksAroundItsTarget) {
    CUsualBrick* target = Place(new CUsualBrick(50.0f, 50.0f, 65.0f, 2, ""));
    // The neighbours lie 5.61 to the side and 3.42 above the target's centre, within the blast;
    // the last brick, 20 away, lies outside it.
    CUsualBrick* beside = Place(new CUsualBrick(55.61f, 50.0f, 65.0f, 2, ""));
    CUsualBrick* above = Place(new CUsualBrick(50.0f, 53.42f, 65.0f, 2, ""));
    CUsualBrick* far = Place(new CUsualBrick(70.0f, 50.0f, 65.0f, 2, ""));
    CBullet* missile = Launch(MISSILE, 50.0f, 43.0f);
    TakeSounds();
    // One step lifts the tip from 48 to 48.5. Dead bricks stay in memory until a purge, so their
    // flags can be read below.
    missile->move(0.05f);
    EXPECT_EQ(target->dead, 1);
    EXPECT_EQ(beside->dead, 1);
    EXPECT_EQ(above->dead, 1);
    EXPECT_EQ(far->dead, 0);
    EXPECT_EQ(missile->dead, 1);
    std::vector<std::string> sounds = TakeSounds();
    ASSERT_FALSE(sounds.empty());
    // Only the ends of the list are fixed: the struck brick sounds first and the explosion last,
    // whatever the blasted bricks add between them.
    EXPECT_EQ(sounds.front(), "ballrect.wav");
    EXPECT_EQ(sounds.back(), "explode.wav");
    ASSERT_FALSE(mGame->effects.empty());
    auto* explosion = dynamic_cast<CExplosion*>(mGame->effects.back());
    ASSERT_NE(explosion, nullptr);
    EXPECT_FLOAT_EQ(explosion->x, 50.0f);
    // Tells the target's centre from the point of impact, where the tip was at 48.5.
    EXPECT_FLOAT_EQ(explosion->y, 50.0f);
}

// Whatever the list, a bullet costs a robot one hit point, a missile two and
// a super missile destroys it: a path robot in the brick list takes the
// missile's fire hit from its blast, a robot of the robot list from the
// missile itself.
TEST_F(ShotTest, ShotsOnRobotsInEitherList) {
    // Every robot starts with 5 hit points. The super missile leaves that number at 5 because it
    // destroys the robot outright and does not count it down.
    const struct {
        ShotKind kind;
        bool pathRobot;
        int32_t left;
        bool destroyed;
    } cases[] = {
        {BULLET, true, 4, false},   {BULLET, false, 4, false},      {MISSILE, true, 3, false},
        {MISSILE, false, 3, false}, {SUPER_MISSILE, true, 5, true}, {SUPER_MISSILE, false, 5, true},
    };
    const std::vector<float> none;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << NameOf(c.kind) << ", path robot " << c.pathRobot);
        mGame->clear();
        CRobot* robot;
        if (c.pathRobot) {
            // Place puts this robot in the brick list; the other branch uses PlaceRobot for the
            // robot list.
            robot = Place(
                new CRobotFire(50.0f, 50.0f, 65.0f, none, none, 0.4f, "", 8.0f, 6.0f, 5, 100));
        } else {
            robot =
                PlaceRobot(new CRobotOkr(50.0f, 50.0f, 65.0f, none, none, 0.4f, "", 8.0f, 6.0f, 5));
        }
        // Either way the testing point starts at 46.6 and one step takes it to 47.1, as the
        // missiles' tip is 5 above their point.
        CBullet* shot = Launch(c.kind, 50.0f, c.kind == BULLET ? 46.6f : 41.6f);
        shot->move(0.05f);
        EXPECT_EQ(robot->hitPoints, c.left);
        EXPECT_EQ(robot->dead, c.destroyed ? 1 : 0);
        EXPECT_EQ(shot->dead, c.kind == SUPER_MISSILE ? 0 : 1);
    }
}

// The paddle at x 44 rests at 10.3: contact centre (44, 11.9), half width 7.3.
// The shot's body, 2 units up and down from its point, must cross the
// outline of the paddle's ellipse, whose half height is 5.
TEST_F(ShotTest, EnemyShotTouchesThePaddleWhereItsBodyCrossesTheEllipse) {
    // At dx 0 and dy 5.5 the body spans 3.5 to 7.5 and crosses the outline at 5; at dy 7.1 it
    // starts at 5.1 and misses. At dx 7 the outline is only about 1.4 high, so a body from -2 to 2
    // crosses it, while at dx 0 the same body lies inside. Beyond 7.3 to either side there is no
    // outline to cross.
    const struct {
        float dx;
        float dy;
        bool touches;
    } cases[] = {
        {0.0f, 5.5f, true},    {0.0f, -5.5f, true},  {1.0f, 3.5f, true},
        {7.0f, 0.0f, true},    {0.0f, 0.0f, false},  // wholly inside
        {0.0f, 7.1f, false},   {0.0f, -7.5f, false}, {9.31f, 0.0f, false},
        {-9.31f, 5.0f, false}, {8.0f, 0.0f, false},
    };
    DeviceComplex& paddle = MakePaddle(44.0f);
    paddle.shield = 1;  // only sparks, the paddle stays
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "dx " << c.dx << ", dy " << c.dy);
        mGame->particleSystems.clear();
        CBullet* shot = Launch(ENEMY_BULLET, 44.0f + c.dx, 11.9f + c.dy);
        EXPECT_EQ(shot->touchesDevice(&paddle), c.touches ? 1 : 0);
        EXPECT_EQ(shot->dead, c.touches ? 1 : 0);
        EXPECT_EQ(mGame->particleSystems.size(), c.touches ? 1u : 0u);
        // The list holds plain pointers, so emptying it frees nothing. The sparks are deleted
        // first and the list emptied next, before anything can follow a dead pointer.
        for (CEntity* sparks : mGame->particleSystems) delete sparks;
        mGame->particleSystems.clear();
    }
}

// The shield turns enemy bullets into sparks and a sound; a bomb, or a bullet
// without the shield, destroys the paddle and costs a life.
TEST_F(ShotTest, EnemyShotOnThePaddleAndItsShield) {
    const struct {
        ShotKind kind;
        int32_t shield;
        bool sparks;
        bool destroyed;
    } cases[] = {
        {ENEMY_BULLET, 1, true, false},
        {ENEMY_BULLET, 0, true, true},
        {ENEMY_BOMB, 1, false, true},
        {ENEMY_BOMB, 0, false, true},
    };
    for (bool hardware3D : {true, false}) {
        // Set before the shot is launched, since the number of sparks made on contact depends on
        // it.
        ApplyEffectQuality(hardware3D);
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message()
                         << NameOf(c.kind) << ", shield " << c.shield << ", 3D " << hardware3D);
            mGame->clear();
            // The mode and the lives are set anew for each case, because a destroyed paddle leaves
            // DEVICE_LEAVE and one life fewer behind.
            mGame->GameMode = PLAY;
            mGame->lives = 3;
            DeviceComplex& paddle = MakePaddle(44.0f);
            paddle.shield = c.shield;
            // 17.4 is 5.5 above the contact centre at 11.9, a height at which the body is known to
            // cross the ellipse.
            CBullet* shot = Launch(c.kind, 44.0f, 17.4f);
            // Drops the bomb's launch sound, which it plays by itself, and leaves only the sounds
            // of the contact.
            TakeSounds();
            EXPECT_EQ(shot->touchesDevice(&paddle), 1);
            EXPECT_EQ(shot->dead, 1);

            // Must stop the test on a mismatch, as front() on an empty list below would be
            // undefined.
            ASSERT_EQ(mGame->particleSystems.size(), c.sparks ? 1u : 0u);
            if (c.sparks) {
                auto* sparks = dynamic_cast<CParticleSystem*>(mGame->particleSystems.front());
                ASSERT_NE(sparks, nullptr);
                // The sparks are thinned without 3D hardware, from 5 to 2, but not dropped.
                EXPECT_EQ(sparks->particles.size(), hardware3D ? 5u : 2u);
                EXPECT_EQ(sparks->particles.front().colour, 0x7FFF00u);
                EXPECT_EQ(sparks->textureFile, "Graphics\\particle.jpg");
                EXPECT_FLOAT_EQ(sparks->originX, 44.0f);
                EXPECT_FLOAT_EQ(sparks->originY, 17.4f);
                EXPECT_FLOAT_EQ(sparks->size, 2.0f);
                EXPECT_FLOAT_EQ(sparks->spread, 7.0f);
                EXPECT_FLOAT_EQ(sparks->rate, 0.75f);
            }
            if (!c.destroyed) {
                EXPECT_EQ(TakeSounds(), std::vector<std::string>{"bulletshield.wav"});
                // The paddle still rests at its height; when it is destroyed its top is found 100
                // units higher, at 110.3.
                EXPECT_FLOAT_EQ(paddle.top->y, 10.3f);
                EXPECT_EQ(mGame->lives, 3);
                EXPECT_EQ(mGame->GameMode, PLAY);
                continue;
            }
            // A bullet that gets through also throws sparks, but the shield's sound is not played
            // then.
            EXPECT_EQ(TakeSounds(), std::vector<std::string>{"deviceexplode.wav"});
            ASSERT_EQ(mGame->effects.size(), 1u);
            EXPECT_NE(dynamic_cast<CDeviceExplosion*>(mGame->effects.front()), nullptr);
            EXPECT_FLOAT_EQ(paddle.top->y, 110.3f);
            EXPECT_EQ(mGame->lives, 2);
            EXPECT_EQ(mGame->GameMode, DEVICE_LEAVE);
        }
    }
}

// Without 3D hardware one frame in three carries a trail point.
TEST_F(ShotTest, MissileTrailThinsOutWithoutHardware3D) {
    const struct {
        bool hardware3D;
        std::vector<size_t> points;  // frames 0 to 5
    } cases[] = {
        {true, {1, 1, 1, 1, 1, 1}},
        {false, {1, 0, 0, 1, 0, 0}},
    };
    for (const auto& c : cases) {
        ApplyEffectQuality(c.hardware3D);
        for (ShotKind kind : {MISSILE, SUPER_MISSILE}) {
            SCOPED_TRACE(testing::Message() << NameOf(kind) << ", 3D " << c.hardware3D);
            mGame->clear();
            CBullet* missile = Launch(kind, 30.0f, 40.0f);
            for (int32_t frame = 0; frame < 6; ++frame) {
                // The test sets the counter itself, since no game loop runs here. It decides which
                // frames carry a point: 0 and 3 out of these six.
                mGame->frameCounter = frame;
                // Only tick is called, so the missile stays at y 40 and every trail starts at the
                // same place, 2 units below it.
                missile->tick(0.01f);
                // Each tick adds a trail system, even in the frames where that system holds no
                // point.
                ASSERT_EQ(mGame->particleSystems.size(), static_cast<size_t>(frame) + 1);
                auto* trail = dynamic_cast<CTrail*>(mGame->particleSystems.back());
                ASSERT_NE(trail, nullptr);
                EXPECT_EQ(trail->particles.size(), c.points[frame]) << "frame " << frame;
                EXPECT_FLOAT_EQ(trail->originX, 30.0f);
                EXPECT_FLOAT_EQ(trail->originY, 38.0f);
                EXPECT_FLOAT_EQ(trail->size, 3.0f);
                EXPECT_FLOAT_EQ(trail->spread, 0.5f);
                EXPECT_FLOAT_EQ(trail->rate, 13.5f);
                for (const Particle& point : trail->particles) {
                    EXPECT_EQ(point.colour, 0xFF7F00u);
                }
            }
        }
    }
    // The board still holds the six trails of the last case, so an unchanged count of 6 shows that
    // the bullet added none.
    std::unique_ptr<CBullet> bullet(NewShot(BULLET, 30.0f, 40.0f));
    bullet->tick(0.01f);
    EXPECT_EQ(mGame->particleSystems.size(), 6u) << "bullets leave no trail";
}

TEST_F(ShotTest, ShotsAreDrawnFlatAndAdditiveOrAsTheirModel) {
    // Every image has a size of its own, so the size drawn already tells which one was used. They
    // are written before the first shot is made, so that they can be found when a shot needs them.
    ASSERT_TRUE(test_images::WriteJpg("Graphics/bullet.jpg", 4, 8, 0xFFFFFF00));
    ASSERT_TRUE(test_images::WriteJpg("Graphics/enemybullet.jpg", 6, 6, 0xFF00FF00));
    ASSERT_TRUE(test_images::WritePng("Graphics/bomb.png", 10, 12, 0xFF0000FF));
    ASSERT_TRUE(test_images::WritePng("Graphics/missile.png", 8, 20, 0xFFFF0000));
    ASSERT_TRUE(test_images::WritePng("Graphics/supermissile.png", 10, 22, 0xFFFF00FF));
    const struct {
        ShotKind kind;
        const char* image;
        int width;
        int height;
        int drawMode;
    } cases[] = {
        {BULLET, "Graphics\\bullet.jpg", 4, 8, Sexy::Graphics::DRAWMODE_ADDITIVE},
        {ENEMY_BULLET, "Graphics\\enemybullet.jpg", 6, 6, Sexy::Graphics::DRAWMODE_ADDITIVE},
        {ENEMY_BOMB, "Graphics\\bomb.png", 10, 12, Sexy::Graphics::DRAWMODE_NORMAL},
        {MISSILE, "Graphics\\missile.png", 8, 20, Sexy::Graphics::DRAWMODE_NORMAL},
        {SUPER_MISSILE, "Graphics\\supermissile.png", 10, 22, Sexy::Graphics::DRAWMODE_NORMAL},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(NameOf(c.kind));
        // Forgets the calls of the case before, so that exactly one must be left after this draw.
        mRecorder.Clear();
        std::unique_ptr<CBullet> shot(NewShot(c.kind, 55.0f, 45.0f));
        shot->draw(-1);
        ASSERT_EQ(mRecorder.Calls().size(), 1u);
        const auto& call = mRecorder.Calls().front();
        EXPECT_EQ(call.image, GetTexture(c.image));
        EXPECT_EQ(call.drawMode, c.drawMode);
        EXPECT_FALSE(call.colorize);
        EXPECT_EQ(call.dest.mWidth, c.width);
        EXPECT_EQ(call.dest.mHeight, c.height);
        // Board (55, 45) is the window point (0.5025, 0.50333).
        EXPECT_NEAR(call.dest.mX + c.width / 2, 402, 1);
        // In a window of 800 by 600 that point is 0.5025 * 800 = 402 across and 0.50333 * 600 =
        // 302 down. One pixel is allowed for rounding to whole coordinates.
        EXPECT_NEAR(call.dest.mY + c.height / 2, 302, 1);
    }
}

// No picture is written in this test, so the texture is null and draw must return without drawing.
TEST_F(ShotTest, BombWithoutItsImageIsNotDrawn) {
    std::unique_ptr<CBullet> bomb(NewShot(ENEMY_BOMB, 55.0f, 45.0f));
    ASSERT_EQ(bomb->texture, nullptr);
    bomb->draw(-1);
    EXPECT_TRUE(mRecorder.Calls().empty());
}

// A pass over the master list as the play update makes it, then the purge:
// the shots that hit or left are deleted, the others fly on. The leak check
// of the sanitizer build watches the shots.
TEST_F(ShotTest, ShotsEndedDuringAPassAreDeletedByThePurge) {
    RecordingTarget* target = Target(20.0f, 41.0f);
    // Already inside the target's range of 39.4 to 42.6, so the short move of 0.1 is enough to
    // hit. The next two start 0.05 inside the edges at 97 and 0, and the same move carries them
    // out.
    CBullet* hitting = Launch(BULLET, 20.0f, 40.8f);
    CBullet* leaving = Launch(MISSILE, 60.0f, 96.95f);
    CBullet* falling = Launch(ENEMY_BOMB, 70.0f, 0.05f);
    CBullet* flying = Launch(SUPER_MISSILE, 80.0f, 30.0f);
    // A copy, so that objects added to the list during the pass cannot upset the loop. Its
    // pointers stay good because dead objects are deleted only by the purge after it.
    const std::vector<CEntity*> pass(mGame->objects);
    for (CEntity* object : pass) {
        if (object->dead) continue;
        object->move(0.01f);
        if (object->gatherTime(0.01f)) object->tick(0.01f);
    }
    EXPECT_EQ(HitsOn(target), 1u);
    // Read before the purge, since these three pointers are dead after it. The sum is 3 only if
    // each flag is 1.
    EXPECT_EQ(hitting->dead + leaving->dead + falling->dead, 3);
    mGame->removeDeadObjects();
    EXPECT_EQ(mGame->shots, std::vector<CGameObject*>{flying});
    // The survivors keep the order in which they were placed. The extra parentheses stop the macro
    // from splitting its arguments at the comma inside the braces.
    EXPECT_EQ(mGame->objects, (std::vector<CEntity*>{target, flying}));
}

// A shot the game refuses would be drawn and met but never moved and owned
// by no one: the registry deletes it at once.
TEST_F(ShotTest, RefusedShotIsDeletedAtOnce) {
    // Declared before the listed object, so it still exists when that object is destroyed at the
    // end of the test.
    game_test::DeleteRecord deleted;
    // Fills the master list to its limit and leaves the shot list empty, so the refusal below can
    // come only from the master list.
    for (size_t i = 0; i < CGame::kMaxObjects; ++i) {
        mGame->addObject(game_test::Owned(new game_test::TestObject("filler", nullptr)));
    }
    mGame->addShot(game_test::Owned(NewShot(ENEMY_BULLET, 10.0f, 10.0f)));
    // The shot must not stay in the shot list when the master list has no room for it.
    EXPECT_TRUE(mGame->shots.empty());
    EXPECT_EQ(mGame->objects.size(), CGame::kMaxObjects);
    EXPECT_NE(ReadTextFile("app.log").find("Level error: too many objects."), std::string::npos);

    mGame->clear();
    game_test::TestObject listed("listed", &deleted);
    // Now the shot list is the full one and the master list is empty. Every entry points to one
    // object on the stack, which is enough to reach the limit.
    mGame->shots.assign(CGame::kMaxObjects, &listed);
    mGame->addShot(game_test::Owned(NewShot(BULLET, 10.0f, 10.0f)));
    EXPECT_EQ(mGame->shots.size(), CGame::kMaxObjects);
    EXPECT_TRUE(mGame->objects.empty());
    // Must come before the board is torn down: the entries point to a stack object, which the game
    // does not own.
    mGame->shots.clear();
    EXPECT_TRUE(deleted.empty());
}

TEST_F(ShotTest, PaddleGunFiresAPairWithItsSounds) {
    const struct {
        int32_t gun;
        ShotKind kind;
        // Held by reference because type_info cannot be copied; the objects that typeid refers to
        // last until the program ends.
        const std::type_info& type;
        const char* sound;
    } cases[] = {
        {DeviceComplex::GUN_BULLETS, BULLET, typeid(CBullet), "bullet.wav"},
        {DeviceComplex::GUN_MISSILES, MISSILE, typeid(CMissile), "missile.wav"},
        {DeviceComplex::GUN_SUPER_MISSILES, SUPER_MISSILE, typeid(CSuperMissile),
         "supermissile.wav"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(NameOf(c.kind));
        mGame->clear();
        DeviceComplex& paddle = MakePaddle(40.0f);
        paddle.gun = c.gun;
        TakeSounds();
        paddle.fire();
        ASSERT_EQ(mGame->shots.size(), 2u);
        EXPECT_EQ(TakeSounds(), (std::vector<std::string>{c.sound, c.sound}));
        // typeid compares the exact class. The missiles are CBullets too, so a dynamic_cast to
        // CBullet would accept any of them in the bullet case.
        for (CGameObject* shot : mGame->shots) EXPECT_TRUE(typeid(*shot) == c.type);
    }
}

}  // namespace
