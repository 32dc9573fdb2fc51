// The robots: their making, paths and the bomb robot's flight, firing, the
// hits they take by kind, their end by destruction or vanishing, their
// drawing and who owns them.
#include "game/objects/robots/Robot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "game/objects/BoardCoordinates.h"
#include "game/objects/HitSide.h"
#include "game/objects/balls/BallKind.h"
#include "game/objects/effects/RobotExplosion.h"
#include "game/objects/particles/ParticleSystem.h"
#include "game/objects/robots/RobotAppear.h"
#include "game/objects/robots/RobotBomb.h"
#include "game/objects/robots/RobotFire.h"
#include "game/objects/robots/RobotOkr.h"
#include "game/objects/robots/RobotTestBoard.h"
#include "game/objects/shots/EnemyBomb.h"
#include "game/objects/shots/EnemyBullet.h"
#include "platform/Image.h"
#include "support/TempFolder.h"
#include "support/TestImages.h"

namespace {

using board_test::SeedSoThat;
using robot_test::RobotBoard;

// Robots of four kinds are put through moving, ticking, being hit and drawing, with most tests
// running a table of cases over the kinds. NewRobot builds one from a Shape for tests that need no
// board lists and hold it in a unique_ptr; Play also hands it to the game, which then owns it.
// Movement comes from move and firing from tick, so a test can drive each alone. Chance is
// controlled by seeding the generator so that the next draws come out as a case wants, with the
// draws made in the robot's own order. Shots, effects, score and sounds pile up in shared fixture
// state, so tables that count them clear the game and take the old sounds first.
enum Kind { ROBOT, FIRE, OKR, BOMB };

const char* NameOf(Kind kind) {
    // Indexed by Kind, so the names must stay in the order of the enumerators.
    const char* const names[] = {"CRobot", "CRobotFire", "CRobotOkr", "CRobotBomb"};
    return names[kind];
}

// What a test may vary about a robot. The defaults give half sizes of 4 and 3 round the point (30,
// 50), which the expected places in the tests are worked out from. Empty paths leave the start
// point alone.
struct Shape {
    float x = 30.0f;
    float y = 50.0f;
    std::vector<float> pathX;
    std::vector<float> pathY;
    // The distance covered by one move of 0.02 s, in board units; its sign matters only to the
    // bomb robot, which takes its direction from it.
    float speed = 0.4f;
    float width = 8.0f;
    float height = 6.0f;
    int32_t hitPoints = 3;
    // A tick fires with chance 1 in this number, so 1 fires on each tick. Only the fire and bomb
    // robots receive it.
    int32_t firePeriod = 50;
};

// Returns a raw pointer that the caller must own, through a unique_ptr or by giving it to the
// game.
CRobot* NewRobot(Kind kind, const Shape& s = Shape()) {
    const float z = 65.0f;
    switch (kind) {
        case FIRE:
            return new CRobotFire(s.x, s.y, z, s.pathX, s.pathY, s.speed, "1", s.width, s.height,
                                  s.hitPoints, s.firePeriod);
        case OKR:
            return new CRobotOkr(s.x, s.y, z, s.pathX, s.pathY, s.speed, "1", s.width, s.height,
                                 s.hitPoints);
        case BOMB:
            return new CRobotBomb(s.x, s.y, z, s.pathX, s.pathY, s.speed, "1", s.width, s.height,
                                  s.hitPoints, s.firePeriod);
        // The plain robot is built after the switch, which also gives the function a return for a
        // value outside the enumerators.
        case ROBOT:
            break;
    }
    return new CRobot(s.x, s.y, z, s.pathX, s.pathY, s.speed, "1", s.width, s.height, s.hitPoints);
}

class RobotTest : public RobotBoard {
protected:
    // A robot in play, owned by the master list: the path kinds in the brick
    // list, the others in the robot list, as after the first serve.
    CRobot* Play(Kind kind, const Shape& shape = Shape()) {
        // The game deletes this robot when it is cleared, so the returned pointer must not be
        // deleted or used after mGame->clear().
        CRobot* robot = NewRobot(kind, shape);
        if (kind == ROBOT || kind == FIRE) return Place(robot);
        return PlaceRobot(robot);
    }
};

TEST_F(RobotTest, EachKindHasItsModelFirePeriodAndPoints) {
    // The plain and okr robots show 200 although the shape says 50, because their constructors
    // take no fire period.
    const struct {
        Kind kind;
        const char* model;
        const char* path;
        int32_t firePeriod;
        int32_t points;
    } cases[] = {
        {ROBOT, "robot1.x", "Graphics\\robot1.png", 200, 20},
        {FIRE, "robot-fire1.x", "Graphics\\robot-fire1.png", 50, 30},
        {OKR, "robot-okr1.x", "Graphics\\robot-okr1.png", 200, 20},
        {BOMB, "robot-bomb1.x", "Graphics\\robot-bomb1.png", 50, 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(NameOf(c.kind));
        std::unique_ptr<CRobot> robot(NewRobot(c.kind));
        EXPECT_EQ(robot->modelName, c.model);
        EXPECT_STREQ(robot->texturePath, c.path);
        EXPECT_EQ(robot->firePeriod, c.firePeriod);
        EXPECT_EQ(robot->points, c.points);
        EXPECT_EQ(robot->hitPoints, 3);
        EXPECT_FLOAT_EQ(robot->halfWidth, 4.0f);
        EXPECT_FLOAT_EQ(robot->halfHeightUp, 3.0f);
        EXPECT_FLOAT_EQ(robot->halfHeightDown, 3.0f);
        EXPECT_FLOAT_EQ(robot->period, 0.03f);
        board_test::ExpectSpeedFunctor(robot->speedFunctor,
                                       {0.4f, -1.0f, 0.4f, 0.4f, 0.03f, 0.02f});
        EXPECT_EQ(robot->pathIndex, 0);
        EXPECT_EQ(robot->pathX, std::vector<float>{30.0f});
        EXPECT_EQ(robot->pathY, std::vector<float>{50.0f});
        // Passing null shows that the answer 0 does not depend on a paddle.
        EXPECT_EQ(robot->touchesDevice(nullptr), 0);
    }
}

TEST_F(RobotTest, PathIsTheStartPointThenTheWaypointsPairwise) {
    Shape shape;
    shape.pathX = {40.0f, 40.0f};
    shape.pathY = {50.0f, 60.0f};
    std::unique_ptr<CRobot> robot(NewRobot(ROBOT, shape));
    EXPECT_EQ(robot->pathX, (std::vector<float>{30.0f, 40.0f, 40.0f}));
    EXPECT_EQ(robot->pathY, (std::vector<float>{50.0f, 50.0f, 60.0f}));
    // Lists of equal length must leave no complaint in the log.
    EXPECT_EQ(ReadTextFile("app.log").find("CRobot coordinate lengths"), std::string::npos);
}

// The path keeps the points whose both coordinates are known.
TEST_F(RobotTest, UnequalCoordinateListsAreLoggedAndTheSpareOnesLeftOut) {
    // Three x values and one y value make a single pair, (40, 55), so with the start point the
    // path has two points.
    Shape shape;
    shape.pathX = {40.0f, 50.0f, 60.0f};
    shape.pathY = {55.0f};
    std::unique_ptr<CRobot> robot(NewRobot(FIRE, shape));
    EXPECT_NE(ReadTextFile("app.log").find("CRobot coordinate lengths are not the same"),
              std::string::npos);
    EXPECT_EQ(robot->pathX, (std::vector<float>{30.0f, 40.0f}));
    EXPECT_EQ(robot->pathY, (std::vector<float>{50.0f, 55.0f}));
    // One leg is about 11.2 units or 28 steps of 0.4, so 200 frames go round the two points
    // several times. An index that ran on into the spare x values would read a y that does not
    // exist.
    for (int frame = 0; frame < 200; ++frame) robot->move(0.02f);
    EXPECT_TRUE(std::isfinite(robot->x));
}

struct PathStop {
    int frame;  // after this many frames of 0.02 s (a step of 0.4 units)
    float x;
    float y;
    // The path point that the robot reached last. It changes in the frame that lands on the next
    // point and returns to 0 when the loop closes.
    int32_t index;
};

// The path is a closed loop; a step that reaches the next point ends on it.
TEST_F(RobotTest, PathRobotsRunRoundTheirPath) {
    // In the first case 49 steps of 0.4 lead from 10.0 to 29.6. The 50th would reach 30.0 and
    // leave 0.2, less than a step, so the robot lands on 30.2 in that same frame. The diagonal
    // case is a 3-4-5 triangle, so a step of 0.4 splits into 0.24 and 0.32. Where two neighbours
    // are equal, a frame goes by with a new index but no movement.
    const struct {
        const char* name;
        float startX, startY;
        std::vector<float> pathX, pathY;
        std::vector<PathStop> stops;
    } cases[] = {
        {"there and back on one line",
         10.0f,
         50.0f,
         {30.2f},
         {50.0f},
         {{1, 10.4f, 50.0f, 0},
          {49, 29.6f, 50.0f, 0},
          {50, 30.2f, 50.0f, 1},
          {51, 29.8f, 50.0f, 1},
          {99, 10.6f, 50.0f, 1},
          {100, 10.0f, 50.0f, 0},
          {101, 10.4f, 50.0f, 0}}},
        // The step that leaves no more than a step to go ends on the point.
        {"upwards",
         10.0f,
         50.0f,
         {10.0f},
         {51.0f},
         {{1, 10.0f, 50.4f, 0}, {2, 10.0f, 51.0f, 1}, {3, 10.0f, 50.6f, 1}}},
        {"diagonal",
         0.0f,
         0.0f,
         {3.0f},
         {4.0f},
         {{1, 0.24f, 0.32f, 0}, {11, 2.64f, 3.52f, 0}, {12, 3.0f, 4.0f, 1}}},
        {"start point alone", 20.0f, 40.0f, {}, {}, {{1, 20.0f, 40.0f, 0}, {50, 20.0f, 40.0f, 0}}},
        {"equal neighbours are passed without a move",
         10.0f,
         50.0f,
         {10.0f, 20.2f},
         {50.0f, 50.0f},
         {{1, 10.0f, 50.0f, 1},
          {2, 10.4f, 50.0f, 1},
          {25, 19.6f, 50.0f, 1},
          {26, 20.2f, 50.0f, 2}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Shape shape;
        shape.x = c.startX;
        shape.y = c.startY;
        shape.pathX = c.pathX;
        shape.pathY = c.pathY;
        // The bomb robot is left out because it does not follow a path.
        for (Kind kind : {ROBOT, FIRE, OKR}) {
            SCOPED_TRACE(NameOf(kind));
            std::unique_ptr<CRobot> robot(NewRobot(kind, shape));
            int frame = 0;
            for (const PathStop& stop : c.stops) {
                // The frame count runs on from stop to stop, so the stops of a case must be listed
                // in rising order.
                for (; frame < stop.frame; ++frame) robot->move(0.02f);
                SCOPED_TRACE(testing::Message() << "frame " << frame);
                EXPECT_NEAR(robot->x, stop.x, 1e-3f);
                EXPECT_NEAR(robot->y, stop.y, 1e-3f);
                EXPECT_EQ(robot->pathIndex, stop.index);
            }
        }
    }
}

TEST_F(RobotTest, RobotStandsExactlyOnThePointItReaches) {
    Shape shape;
    shape.x = 10.0f;
    shape.pathX = {30.0f};
    shape.pathY = {50.0f};
    // The way is 20 units, or 54.05 steps, so plain addition would not end on 30.0.
    shape.speed = 0.37f;  // steps that do not divide the way
    std::unique_ptr<CRobot> robot(NewRobot(ROBOT, shape));
    while (robot->pathIndex == 0) robot->move(0.02f);
    // Compared exactly, without tolerance, because the robot is to take over the path point's own
    // coordinates and not a sum of steps.
    EXPECT_EQ(robot->x, 30.0f);
    EXPECT_EQ(robot->y, 50.0f);
}

// With the walls at 3.0 and 84.5 and a half width of 6 the limits are three
// half widths beyond the walls: 102.5 on the right, -15 on the left.
TEST_F(RobotTest, BombRobotFliesAcrossUntilItsLimitAndWaits) {
    const struct {
        float speed;
        float startX;
        float stopsAt;  // x once it waits; the last step may pass the limit
        bool right;
    } cases[] = {
        {0.4f, 30.0f, 102.5f, true},
        {-0.4f, 30.0f, -15.0f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "speed " << c.speed);
        Shape shape;
        shape.x = c.startX;
        shape.speed = c.speed;
        shape.width = 12.0f;
        // A waypoint away from the flight line, so that following it would change y.
        shape.pathX = {60.0f};
        shape.pathY = {20.0f};
        std::unique_ptr<CRobot> robot(NewRobot(BOMB, shape));
        // A bomb robot is what NewRobot makes for BOMB, so the static cast holds.
        auto* bomb = static_cast<CRobotBomb*>(robot.get());
        int frames = 0;
        // The count ends the loop if the robot never leaves its limits. From 30.0 it needs 182
        // frames to the right and 113 to the left.
        while (bomb->withinFlight() && frames < 10000) {
            robot->move(0.02f);
            ++frames;
        }
        ASSERT_FALSE(bomb->withinFlight());
        EXPECT_EQ(robot->y, 50.0f);  // the path is not used
        if (c.right) {
            EXPECT_GE(robot->x, c.stopsAt);
            // The robot stops only once it has passed the limit, so it may overshoot by up to one
            // step of 0.4; the rest is room for rounding.
            EXPECT_LT(robot->x, c.stopsAt + 0.4001f);
        } else {
            EXPECT_LE(robot->x, c.stopsAt);
            EXPECT_GT(robot->x, c.stopsAt - 0.4001f);
        }
        const float waitsAt = robot->x;
        // Out of its limits the robot stands still under move; it takes a tick to bring it back.
        for (int i = 0; i < 10; ++i) robot->move(0.02f);
        EXPECT_EQ(robot->x, waitsAt);
    }
}

TEST_F(RobotTest, BombRobotWithoutSpeedHoversAndStillDropsBombs) {
    Shape shape;
    shape.speed = 0.0f;
    // A draw from 1 to 1 can only give 1, so no seed is needed.
    shape.firePeriod = 1;  // a bomb at every tick
    CRobot* robot = Play(BOMB, shape);
    for (int i = 0; i < 3; ++i) {
        robot->move(0.02f);
        robot->tick(0.02f);
    }
    EXPECT_EQ(robot->x, 30.0f);
    EXPECT_EQ(mGame->shots.size(), 3u);
}

// Out of its limits a bomb robot comes back with chance 1 in its fire period,
// from the left or the right wall by a second draw.
TEST_F(RobotTest, FlownOutBombRobotComesBackFromEitherSide) {
    // The return point is one half width outside the wall: 3.0 - 6 = -3.0 on the left and 84.5 + 6
    // = 90.5 on the right. The speed's sign is set to lead inward, whichever way the robot flew
    // before.
    const struct {
        int side;  // the RandomInt (1, 2) draw
        float x;
        float speed;
    } cases[] = {
        {1, -3.0f, 0.4f},
        {2, 90.5f, -0.4f},
    };
    // Coming back does not depend on the game mode, unlike firing, which stops while the paddle
    // leaves.
    for (int32_t mode : {PLAY, DEVICE_LEAVE}) {
        mGame->GameMode = mode;
        for (float speed : {0.4f, -0.4f}) {
            for (const auto& c : cases) {
                SCOPED_TRACE(testing::Message()
                             << "side " << c.side << ", mode " << mode << ", speed " << speed);
                Shape shape;
                // Both places are past the limits of 102.5 and -15, so the tick tries a return and
                // not a shot.
                shape.x = speed > 0.0f ? 110.0f : -20.0f;  // flown out
                shape.speed = speed;
                shape.width = 12.0f;
                shape.firePeriod = 10;
                std::unique_ptr<CRobot> robot(NewRobot(BOMB, shape));

                // Makes the robot's next draw from 1 to 10 anything but 1. The seed must be set
                // right before the tick, since any other draw would use up the number.
                SeedSoThat([] { return RandomInt(1, 10) != 1; });
                robot->tick(0.03f);
                EXPECT_EQ(robot->x, shape.x) << "no return without the draw";

                const int side = c.side;
                // The draws stand in the robot's order: first whether it returns, then the side.
                // The side is drawn only when the first draw is 1, as the && does here.
                SeedSoThat([side] { return RandomInt(1, 10) == 1 && RandomInt(1, 2) == side; });
                robot->tick(0.03f);
                EXPECT_FLOAT_EQ(robot->x, c.x);
                EXPECT_FLOAT_EQ(robot->speedFunctor.speed, c.speed);
                EXPECT_TRUE(static_cast<CRobotBomb*>(robot.get())->withinFlight());
                EXPECT_TRUE(mGame->shots.empty()) << "coming back drops no bomb";
            }
        }
    }
}

// The speed functor holds the change of the step: a robot turned from flying
// right to flying left first drifts on outward, one turned the other way
// flies in at once.
TEST_F(RobotTest, TurnedBombRobotDriftsOnOnlyWhenItFlewRight) {
    const struct {
        float speed;
        int side;  // the RandomInt (1, 2) draw that brings it back
        // The movement in x of the first move after the return. The first case gives +0.37, still
        // outward from the right wall, although the speed is already -0.4.
        float firstStep;
    } cases[] = {
        {0.4f, 2, 0.37f},  // was flying right, comes back from the right
        {-0.4f, 1, 0.4f},  // was flying left, comes back from the left
        {0.4f, 1, 0.4f},   // flew right, comes back from the left, still heading right
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "speed " << c.speed << ", side " << c.side);
        Shape shape;
        shape.speed = c.speed;
        shape.width = 12.0f;
        shape.firePeriod = 1;
        std::unique_ptr<CRobot> robot(NewRobot(BOMB, shape));
        auto* bomb = static_cast<CRobotBomb*>(robot.get());
        while (bomb->withinFlight()) robot->move(0.02f);
        const int side = c.side;
        // The first condition holds for any seed, but its call stays so that the side draw has the
        // same place in the sequence as in the robot's tick.
        SeedSoThat([side] { return RandomInt(1, 1) == 1 && RandomInt(1, 2) == side; });
        robot->tick(0.03f);
        // Read after the tick, because the tick itself puts the robot at the wall.
        const float before = robot->x;
        robot->move(0.02f);
        EXPECT_NEAR(robot->x - before, c.firstStep, 1e-4f);
    }
}

TEST_F(RobotTest, FiringRobotsShootFromJustBelowTheirBox) {
    const struct {
        Kind kind;
        bool bullet;
        bool bomb;
        const char* sound;
    } cases[] = {
        {ROBOT, false, false, nullptr},
        {FIRE, true, false, "enemybullet.wav"},
        {OKR, false, false, nullptr},
        {BOMB, false, true, "enemybomb.wav"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(NameOf(c.kind));
        // Deletes the robot and shot of the case before, so that the sizes and the back of the
        // master list speak for this case alone.
        mGame->clear();
        TakeSounds();
        Shape shape;
        shape.firePeriod = 1;
        CRobot* robot = Play(c.kind, shape);
        robot->tick(0.03f);
        if (!c.bullet && !c.bomb) {
            EXPECT_TRUE(mGame->shots.empty());
            EXPECT_TRUE(TakeSounds().empty());
            continue;
        }
        ASSERT_EQ(mGame->shots.size(), 1u);
        CGameObject* shot = mGame->shots.front();
        // A shot is entered twice: in the shot list for play and at the end of the master list
        // that holds all objects.
        EXPECT_EQ(mGame->objects.back(), shot);
        EXPECT_EQ(dynamic_cast<CEnemyBomb*>(shot) != nullptr, c.bomb);
        // The bomb class is derived from the bullet class, so this cast succeeds for both, and the
        // line above is what tells them apart.
        EXPECT_NE(dynamic_cast<CEnemyBullet*>(shot), nullptr);
        EXPECT_FLOAT_EQ(shot->x, 30.0f);
        // Half the height, 3, leads to the lower edge and one unit more below it, so y is 46. The
        // shot's z is 4 less than the robot's 65.
        EXPECT_FLOAT_EQ(shot->y, 50.0f - 3.0f - 1.0f);
        EXPECT_FLOAT_EQ(shot->z, 61.0f);
        EXPECT_EQ(TakeSounds(), std::vector<std::string>{c.sound});
    }
}

// A firing robot shoots on a tick with chance 1 in its fire period, never
// while the paddle leaves.
TEST_F(RobotTest, FirePeriodDecidesWhenARobotFires) {
    const struct {
        Kind kind;
        int32_t firePeriod;
        bool drawIsOne;
        int32_t mode;
        bool fires;
    } cases[] = {
        {FIRE, 200, true, PLAY, true},
        {FIRE, 200, false, PLAY, false},
        {FIRE, 200, true, DEVICE_LEAVE, false},
        {FIRE, 7, true, PLAY, true},
        {BOMB, 7, true, PLAY, true},
        {BOMB, 7, false, PLAY, false},
        {BOMB, 7, true, DEVICE_LEAVE, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << NameOf(c.kind) << ", period " << c.firePeriod
                                        << ", draw is one " << c.drawIsOne << ", mode " << c.mode);
        mGame->clear();
        mGame->GameMode = c.mode;
        Shape shape;
        shape.firePeriod = c.firePeriod;
        CRobot* robot = Play(c.kind, shape);
        const int32_t period = c.firePeriod;
        const bool one = c.drawIsOne;
        // Looks for a seed whose first draw from 1 to the period is 1, or is not, as the case
        // asks. The robot is made beforehand, so its making cannot use up the draw.
        SeedSoThat([period, one] { return (RandomInt(1, period) == 1) == one; });
        robot->tick(0.03f);
        EXPECT_EQ(mGame->shots.size(), c.fires ? 1u : 0u);
    }
}

// A path of one point gives the robot nowhere to go, yet move must leave it in place and tick must
// go on firing, once for each of the four ticks.
TEST_F(RobotTest, PathRobotWithTheStartPointAloneStillFires) {
    Shape shape;
    shape.firePeriod = 1;
    CRobot* robot = Play(FIRE, shape);
    for (int i = 0; i < 4; ++i) {
        robot->move(0.02f);
        robot->tick(0.03f);
    }
    EXPECT_EQ(robot->x, 30.0f);
    EXPECT_EQ(mGame->shots.size(), 4u);
}

// A usual hit costs a hit point, a fire hit two and plasma destroys; a fire
// ball only sounds on the path robots, whose fire hit comes from its blast.
TEST_F(RobotTest, BallHitsByKind) {
    // The hit that destroys at one hit point leaves the counter at 1. A fire hit first takes a
    // point off and then does ordinary damage: 3 goes to 2 and then 1, 2 goes to 1 and is
    // destroyed there, and 1 goes to 0 and is destroyed. Plasma destroys without touching the
    // counter.
    const struct {
        Kind kind;
        int32_t hitPoints;
        int32_t ball;
        int32_t left;  // hit points after the hit
        bool destroyed;
    } cases[] = {
        {ROBOT, 3, BALL_USUAL, 2, false}, {ROBOT, 1, BALL_USUAL, 1, true},
        {ROBOT, 3, BALL_FIRE, 3, false},  {FIRE, 1, BALL_FIRE, 1, false},
        {OKR, 3, BALL_FIRE, 1, false},    {BOMB, 3, BALL_FIRE, 1, false},
        {OKR, 2, BALL_FIRE, 1, true},     {BOMB, 1, BALL_FIRE, 0, true},
        {FIRE, 5, BALL_PLASMA, 5, true},  {BOMB, 5, BALL_PLASMA, 5, true},
        {OKR, 2, BALL_USUAL, 1, false},   {BOMB, 1, BALL_USUAL, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << NameOf(c.kind) << " with " << c.hitPoints
                                        << " hit points, ball kind " << c.ball);
        mGame->clear();
        TakeSounds();
        Shape shape;
        shape.hitPoints = c.hitPoints;
        CRobot* robot = Play(c.kind, shape);
        // The hit on the top side turns the slope round: 1.5 comes back as -1.5, also when the
        // robot is destroyed by it.
        EXPECT_FLOAT_EQ(robot->ballHit(c.ball, SIDE_TOP, 1.5f), -1.5f);
        EXPECT_EQ(robot->hitPoints, c.left);
        EXPECT_EQ(robot->dead, c.destroyed ? 1 : 0);
        std::vector<std::string> sounds = TakeSounds();
        ASSERT_FALSE(sounds.empty());
        EXPECT_EQ(sounds.front(), "ballrobot.wav");
        // The ball's sound comes first, and a destroyed robot adds its explosion as the second.
        EXPECT_EQ(sounds.size(), c.destroyed ? 2u : 1u);
    }
}

TEST_F(RobotTest, BlastAndOrdinaryHitsCountDownTheHitPoints) {
    // The second fire hit of the last case meets a robot with 1 point left, so the counter falls
    // to 0 before it is destroyed, while a single fire hit on 2 points stops at 1.
    const struct {
        const char* hit;
        std::function<void(CRobot&)> strike;
        int32_t hitPoints;
        int32_t left;
        bool destroyed;
    } cases[] = {
        {"fire hit", [](CRobot& r) { r.fireHit(); }, 3, 1, false},
        {"fire hit", [](CRobot& r) { r.fireHit(); }, 2, 1, true},
        {"fire hit", [](CRobot& r) { r.fireHit(); }, 1, 0, true},
        {"damage", [](CRobot& r) { r.damage(); }, 2, 1, false},
        {"damage", [](CRobot& r) { r.damage(); }, 1, 1, true},
        {"two fire hits",
         [](CRobot& r) {
             r.fireHit();
             r.fireHit();
         },
         3, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hit << " on " << c.hitPoints);
        Shape shape;
        shape.hitPoints = c.hitPoints;
        CRobot* robot = Play(ROBOT, shape);
        c.strike(*robot);
        EXPECT_EQ(robot->hitPoints, c.left);
        EXPECT_EQ(robot->dead, c.destroyed ? 1 : 0);
    }
}

TEST_F(RobotTest, DestroyedRobotExplodesScoresAndSounds) {
    const struct {
        Kind kind;
        int32_t points;
    } cases[] = {{ROBOT, 20}, {FIRE, 30}, {OKR, 20}, {BOMB, 30}};
    for (bool hardware3D : {true, false}) {
        // Sets the debris count for the robots destroyed after it: 20 points with 3D hardware and
        // 10 without.
        ApplyEffectQuality(hardware3D);
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << NameOf(c.kind) << ", 3D " << hardware3D);
            mGame->clear();
            // A start value other than 0 shows that the points are added to the score and do not
            // replace it.
            mGame->score = 100;
            TakeSounds();
            CRobot* robot = Play(c.kind);
            robot->destroy();
            EXPECT_EQ(robot->dead, 1);
            EXPECT_EQ(mGame->score, 100 + c.points);
            EXPECT_EQ(TakeSounds(), std::vector<std::string>{"robotexplode.wav"});

            ASSERT_EQ(mGame->effects.size(), 1u);
            auto* blast = dynamic_cast<CRobotExplosion*>(mGame->effects.front());
            // A cast to the wrong type gives null, so this must stop the test before the fields
            // are read.
            ASSERT_NE(blast, nullptr);
            EXPECT_EQ(blast->imagePath, "Graphics\\explosionr.png");
            EXPECT_FLOAT_EQ(blast->size, 16.0f);  // four half widths
            EXPECT_FLOAT_EQ(blast->period, 0.05f);
            EXPECT_FLOAT_EQ(blast->x, 30.0f);
            EXPECT_FLOAT_EQ(blast->y, 50.0f);
            EXPECT_FLOAT_EQ(blast->z, 65.0f);

            ASSERT_EQ(mGame->particleSystems.size(), 1u);
            auto* debris = dynamic_cast<CParticleSystem*>(mGame->particleSystems.front());
            ASSERT_NE(debris, nullptr);
            EXPECT_EQ(debris->particles.size(), hardware3D ? 20u : 10u);
            EXPECT_EQ(debris->textureFile, "Graphics\\particle.jpg");
            EXPECT_FLOAT_EQ(debris->size, 3.0f);
            EXPECT_FLOAT_EQ(debris->spread, 10.0f);
            EXPECT_FLOAT_EQ(debris->rate, 0.75f);
            EXPECT_FLOAT_EQ(debris->originX, 30.0f);
            // Blast and debris both start at the robot's centre.
            EXPECT_FLOAT_EQ(debris->originY, 50.0f);
            EXPECT_EQ(debris->particles.front().colour, 0x007F7FFFu);
        }
    }
}

// A robot outside the side walls, such as a bomb robot that has flown out,
// leaves without its glow; none scores.
TEST_F(RobotTest, VanishingRobotGlowsOnlyInsideTheWalls) {
    // The walls at 3.0 and 84.5 themselves count as outside: 3.0 gives no glow and 3.01 does. The
    // centre alone decides, since at 3.01 half of the robot is already beyond the wall.
    const struct {
        float x;
        bool glows;
    } cases[] = {{30.0f, true},  {3.0f, false},   {3.01f, true},  {84.5f, false},
                 {84.49f, true}, {102.5f, false}, {-15.0f, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "x " << c.x);
        mGame->clear();
        mGame->score = 7;
        TakeSounds();
        Shape shape;
        shape.x = c.x;
        CRobot* robot = Play(BOMB, shape);
        robot->vanish();
        EXPECT_EQ(robot->dead, 1);
        // The score starts at 7 and must stay there, as must the empty debris list: vanishing
        // marks the robot dead but is no destruction.
        EXPECT_EQ(mGame->score, 7);
        EXPECT_TRUE(mGame->particleSystems.empty());
        ASSERT_EQ(mGame->effects.size(), c.glows ? 1u : 0u);
        if (!c.glows) continue;
        auto* glow = dynamic_cast<CRobotAppear*>(mGame->effects.front());
        ASSERT_NE(glow, nullptr);
        EXPECT_FLOAT_EQ(glow->x, c.x);
        EXPECT_FLOAT_EQ(glow->y, 50.0f);
        EXPECT_EQ(TakeSounds(), std::vector<std::string>{"robotappear.wav"});
    }
}

TEST_F(RobotTest, BounceSlopeLeadsAwayFromTheCentre) {
    // The expected slopes follow 5 / dx, held within -10 and 10, with the sign turned when dy is
    // below 0. So dx 2.5 gives 2, dx -5 gives -1, and dx 0.4 would give 12.5 but is held at 10. A
    // dx of 0 counts as left of the centre and a dy of 0 as above it, which gives -10 at the
    // centre itself. The size of dy has no influence.
    const struct {
        float dx;
        float dy;
        float slope;
    } cases[] = {
        {0.4f, 1.0f, 10.0f},  {0.0f, 1.0f, -10.0f}, {-0.4f, 1.0f, -10.0f}, {0.4f, -1.0f, -10.0f},
        {0.0f, -1.0f, 10.0f}, {0.0f, 0.0f, -10.0f}, {0.5f, 1.0f, 10.0f},   {-0.5f, 1.0f, -10.0f},
        {2.5f, 2.0f, 2.0f},   {2.5f, -2.0f, -2.0f}, {-5.0f, 3.0f, -1.0f},  {-5.0f, -3.0f, 1.0f},
    };
    std::unique_ptr<CRobot> robot(NewRobot(OKR));
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "dx " << c.dx << ", dy " << c.dy);
        // The function takes a board point and not a distance, so the robot's centre is added to
        // the case's offsets.
        EXPECT_FLOAT_EQ(robot->bounceSlope(30.0f + c.dx, 50.0f + c.dy), c.slope);
    }
}

class RobotDrawTest : public RobotTest {
protected:
    // The pixel point of the top left corner of an image drawn at its own
    // size, centred on a board point.
    static Sexy::Rect NativeRect(float boardX, float boardY, int width, int height) {
        // The image's size is already in pixels, so only the centre is scaled to the window. The
        // half pixel comes off before the cast truncates.
        float x = BoardToWindowX(boardX) * 800.0f - static_cast<float>(width) * 0.5f - 0.5f;
        float y = BoardToWindowY(boardY) * 600.0f - static_cast<float>(height) * 0.5f - 0.5f;
        return Sexy::Rect(static_cast<int>(x), static_cast<int>(y), width, height);
    }
};

TEST_F(RobotDrawTest, HitPointSquaresAboveTheTopLeftCornerThenTheSprite) {
    ASSERT_TRUE(test_images::WriteJpg("Graphics/redrect.jpg", 8, 8, 0xFFFF0000));
    // Both images must exist before the robot is made, because it looks up its texture in its
    // constructor.
    ASSERT_TRUE(test_images::WritePng("Graphics/robot-fire1.png", 40, 30, 0xFF00FF00));
    for (int32_t hitPoints : {3, 1, 0}) {
        SCOPED_TRACE(testing::Message() << hitPoints << " hit points");
        mRecorder.Clear();
        Shape shape;
        shape.hitPoints = hitPoints;
        std::unique_ptr<CRobot> robot(NewRobot(FIRE, shape));
        ASSERT_NE(robot->texture, nullptr);
        robot->draw(-1);
        const auto& calls = mRecorder.Calls();
        // One call for each hit point and one for the sprite, so a robot with 0 points still shows
        // its sprite.
        ASSERT_EQ(calls.size(), static_cast<size_t>(hitPoints) + 1);
        // The squares come first in the list, so call i is square i. They start at the robot's
        // left edge, 30 - 4, one unit apart, and stand 1.5 units above its upper edge at 53.
        for (int32_t i = 0; i < hitPoints; ++i) {
            EXPECT_EQ(calls[i].image, GetTexture("Graphics\\redrect.jpg"));
            EXPECT_EQ(calls[i].drawMode, Sexy::Graphics::DRAWMODE_ADDITIVE);
            // Half width 4, half height 3: the squares stand at y 54.5 from x 26 on.
            EXPECT_EQ(calls[i].dest, NativeRect(26.0f + static_cast<float>(i), 54.5f, 8, 8))
                << "square " << i;
        }
        const auto& sprite = calls.back();
        EXPECT_EQ(sprite.image, robot->texture);
        EXPECT_EQ(sprite.drawMode, Sexy::Graphics::DRAWMODE_NORMAL);
        EXPECT_FALSE(sprite.colorize);
        EXPECT_EQ(sprite.dest, NativeRect(30.0f, 50.0f, 40, 30));
    }
}

TEST_F(RobotDrawTest, RobotWithoutItsImageShowsOnlyItsSquares) {
    ASSERT_TRUE(test_images::WriteJpg("Graphics/redrect.jpg", 8, 8, 0xFFFF0000));
    std::unique_ptr<CRobot> robot(NewRobot(ROBOT));
    // No sprite file was written, so the lookup in the constructor gave null; drawing must pass
    // over the sprite and still show the three squares.
    ASSERT_EQ(robot->texture, nullptr);
    robot->draw(-1);
    ASSERT_EQ(mRecorder.Calls().size(), 3u);
    for (const auto& call : mRecorder.Calls()) {
        EXPECT_EQ(call.image, GetTexture("Graphics\\redrect.jpg"));
    }
}

// The purge takes destroyed robots out of play, the master list keeps them
// until the board is cleared; robots waiting for the serve are the waiting
// list's to delete. The leak check of the sanitizer build watches all of it.
TEST_F(RobotTest, RobotsAreOwnedUntilTheBoardIsCleared) {
    Shape shape;
    // With a single hit point one call of damage is enough to destroy the robot in the brick list.
    shape.hitPoints = 1;
    shape.firePeriod = 1;
    CRobot* inBricks = Play(FIRE, shape);
    CRobot* inRobots = Play(BOMB, shape);
    // These two are never placed in play; the list holds the only pointers to them until clear.
    mGame->pendingRobots.push_back(NewRobot(ROBOT, shape));
    mGame->pendingRobots.push_back(NewRobot(FIRE, shape));
    inBricks->tick(0.03f);
    inRobots->tick(0.03f);
    ASSERT_EQ(mGame->shots.size(), 2u);

    inBricks->damage();
    inRobots->ballHit(BALL_PLASMA, SIDE_NONE, 0.0f);
    // Marking a robot dead leaves it in its play list; this call moves it out and into
    // destroyedTargets.
    mGame->removeDeadObjects();
    EXPECT_TRUE(mGame->bricks.empty());
    EXPECT_TRUE(mGame->robots.empty());
    EXPECT_EQ(mGame->destroyedTargets, (std::vector<CTarget*>{inBricks, inRobots}));
    // The purge also moves the destroyed robots to x 200, far off the board. Reading them here is
    // valid because the master list still owns them.
    EXPECT_EQ(inBricks->x, 200.0f);
    EXPECT_EQ(inRobots->x, 200.0f);

    // Runs over a copy of the list, so that marking a shot cannot disturb the loop whatever it
    // does to mGame->shots.
    for (CGameObject* shot : std::vector<CGameObject*>(mGame->shots)) mGame->markShotDead(shot);
    mGame->removeDeadObjects();
    EXPECT_TRUE(mGame->shots.empty());

    // From here on inBricks and inRobots must not be used, as their owner has let them go; only
    // the lists are checked.
    mGame->clear();
    EXPECT_TRUE(mGame->objects.empty());
    EXPECT_TRUE(mGame->pendingRobots.empty());
}

}  // namespace
