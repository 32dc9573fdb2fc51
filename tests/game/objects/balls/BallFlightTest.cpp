// The flight of a ball: half-unit steps along its line, the speed-up, the wall
// bounces, the slope rule, the spin and the flight behind the main menu.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "BallTestBoard.h"
#include "game/objects/balls/Ball.h"
#include "game/objects/particles/ParticleSystem.h"

namespace {

using ball_test::BallBoard;
using ball_test::SeedDraws;

// The fixture adds two helpers to the ball board: one checks that a ball's position and its line
// still agree, the other fetches the burst a bounce has left.
class BallFlightTest : public BallBoard {
protected:
    // A bounce moves the ball back inside and turns its line, so the intercept has to be worked
    // out anew or the next step would jump to the old line. After the right wall the ball is at
    // (84.49, 40.553553) with slope -1, which takes an intercept of 125.043553.
    void expectOnItsLine(const CBall& ball) {
        EXPECT_NEAR(ball.y, ball.slope * ball.x + ball.intercept, 1e-4f);
    }

    // Bursts stand in the order in which they were made. The cast is unchecked, so the entry must
    // be a CParticleSystem; at() throws if the index is past the end.
    CParticleSystem* sparks(size_t index) {
        return static_cast<CParticleSystem*>(mGame->particleSystems.at(index));
    }
};

TEST_F(BallFlightTest, BallFliesAlongItsLineAtItsSpeed) {
    struct Case {
        int32_t direction;
        float x;
    };
    // 0.4 a tick of 0.01 s is 0.4 units in a frame of 0.01 s, 0.4001 with the
    // speed-up; along the line of slope 0.5 that is 0.4001 / sqrt(1.25) across.
    for (const Case c : {Case{1, 40.357861f}, Case{-1, 39.642139f}}) {
        CBall* ball = addBall(40.0f, 40.0f, 0.5f, 0.4f);
        // The direction is the sign of the step in x alone. y follows from the line, so with slope
        // 0.5 the ball that flies left also sinks.
        ball->direction = c.direction;
        ball->move(0.01f);
        EXPECT_NEAR(ball->x, c.x, 1e-4f) << "direction " << c.direction;
        expectOnItsLine(*ball);
        // The step is kept as the whole distance along the line, not as the 0.357861 that x moved.
        EXPECT_NEAR(ball->speedFunctor.previousStep, 0.4001f, 1e-5f);
    }
}

TEST_F(BallFlightTest, SpeedUpStopsAtTheMaximum) {
    struct Case {
        float speed;
        float after;
    };
    // DBallSpeed 0.01 a second: 0.0001 in a frame of 0.01 s.
    const Case cases[] = {{0.4f, 0.4001f}, {1.19995f, 1.2f}, {1.2f, 1.2f}, {3.0f, 1.2f}};
    for (const auto& c : cases) {
        CBall* ball = addBall(40.0f, 40.0f, 0.5f, c.speed);
        ball->move(0.01f);
        EXPECT_NEAR(ball->speedFunctor.speed, c.after, 1e-6f) << "speed " << c.speed;
    }
}

TEST_F(BallFlightTest, HeldOrLeavingBallAndEmptyFramesDoNotFly) {
    struct Case {
        const char* name;
        int32_t held;
        int32_t leaving;
        float dt;
    };
    // Ordered comparisons with NaN are false, so a guard that asks only whether dt <= 0 would let
    // the last row through and turn the ball's position and speed into NaN.
    const Case cases[] = {{"held", 1, 0, 0.01f},
                          {"leaving", 0, 1, 0.01f},
                          {"no time", 0, 0, 0.0f},
                          {"negative time", 0, 0, -0.01f},
                          {"time not a number", 0, 0, std::nanf("")}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CBall* ball = addBall(40.0f, 40.0f, 0.5f);
        ball->held = c.held;
        ball->leaving = c.leaving;
        ball->move(c.dt);
        EXPECT_FLOAT_EQ(ball->x, 40.0f);
        EXPECT_FLOAT_EQ(ball->y, 40.0f);
        EXPECT_FLOAT_EQ(ball->speedFunctor.speed, 0.4f);
        // The ball starts with -1 here, and a frame without flight must leave it so instead of
        // recording a step of length zero.
        EXPECT_FLOAT_EQ(ball->speedFunctor.previousStep, -1.0f);
        EXPECT_FLOAT_EQ(ball->spinAngle, 0.0f);
    }
}

struct WallCase {
    const char* name;
    float x, y, slope;
    int32_t direction;
    bool bottomWall;
    // after half a unit of flight
    float xAfter, yAfter, slopeAfter;
    int32_t directionAfter;
    bool bounced;
    float sparkX, sparkY, sparkSpread;
};

// Half a unit along a slope of 1 is 0.353553 across and up. Every reflection
// here draws no drift, so it is the plain negated slope.
const WallCase kWallCases[] = {
    {"right wall", 84.2f, 40.2f, 1.0f, 1, false,  //
     84.49f, 40.553553f, -1.0f, -1, true, 85.7f, 40.553553f, 7.0f},
    {"on the right border", 84.0f, 40.0f, 0.0f, 1, false,  //
     84.5f, 40.0f, 0.0f, 1, false, 0, 0, 0},
    {"left wall", 3.2f, 40.0f, 1.0f, -1, false,  //
     3.01f, 39.646447f, -1.0f, 1, true, 1.8f, 39.646447f, 7.0f},
    {"top wall", 40.0f, 86.8f, 1.0f, 1, false,  //
     40.353553f, 86.99f, -1.0f, 1, true, 40.353553f, 88.2f, 7.0f},
    {"far above the top", 40.0f, 100.0f, 1.0f, 1, false,  //
     40.353553f, 86.99f, -1.0f, 1, true, 40.353553f, 88.2f, 7.0f},
    {"bottom wall band", 40.0f, 5.2f, 1.0f, -1, true,  //
     39.646447f, 5.01f, -1.0f, -1, true, 39.646447f, 3.8f, 5.0f},
    {"below the bottom wall band", 40.0f, 3.7f, 1.0f, -1, true,  //
     39.646447f, 3.346447f, 1.0f, -1, false, 0, 0, 0},
    {"no bottom wall", 40.0f, 5.2f, 1.0f, -1, false,  //
     39.646447f, 4.846447f, 1.0f, -1, false, 0, 0, 0},
};

// A side wall flips both slope and direction, so a climbing ball goes on climbing; the top and
// bottom walls flip the slope only. Reaching a wall exactly is no bounce: 84.0 + 0.5 = 84.5 flies
// on. The bottom wall catches a ball at 4.846447 but not one at 3.346447, whereas the top wall
// catches a ball from any height tried here.
TEST_F(BallFlightTest, WallsPutTheBallBackInsideAndReflectIt) {
    for (const auto& c : kWallCases) {
        SCOPED_TRACE(c.name);
        // The bottom wall exists only as an extra last border. It is taken off again at the end of
        // the row, so that the next row starts without it.
        if (c.bottomWall) FieldBorders.push_back(5.0f);
        mGame->particleSystems.clear();
        CBall* ball = addBall(c.x, c.y, c.slope);
        ball->direction = c.direction;
        // The reflection draws its drift during the flight, so the draw has to be set before it.
        SeedDraws({0});
        flyExactly(*ball, 0.5f);
        EXPECT_NEAR(ball->x, c.xAfter, 1e-4f);
        EXPECT_NEAR(ball->y, c.yAfter, 1e-4f);
        EXPECT_FLOAT_EQ(ball->slope, c.slopeAfter);
        EXPECT_EQ(ball->direction, c.directionAfter);
        expectOnItsLine(*ball);
        ASSERT_EQ(mGame->particleSystems.size(), c.bounced ? 1u : 0u);
        if (c.bounced) {
            CParticleSystem* burst = sparks(0);
            EXPECT_NEAR(burst->originX, c.sparkX, 1e-4f);
            EXPECT_NEAR(burst->originY, c.sparkY, 1e-4f);
            EXPECT_FLOAT_EQ(burst->originZ, 61.0f);
            EXPECT_FLOAT_EQ(burst->spread, c.sparkSpread);
            EXPECT_FLOAT_EQ(burst->size, 2.0f);
            EXPECT_FLOAT_EQ(burst->rate, 0.75f);
            EXPECT_EQ(burst->particles.size(), 5u);
            EXPECT_EQ(burst->textureFile, "Graphics\\particle.jpg");
            for (auto& particle : burst->particles) EXPECT_EQ(particle.colour, 0x7F7FFFu);
            // The list holds plain pointers and clear() frees none of them, so the burst is
            // deleted first.
            delete burst;
            mGame->particleSystems.clear();
        }
        if (c.bottomWall) FieldBorders.pop_back();
    }
}

// One step of 0.353553 each way leads to (84.553553, 87.153553), past both walls at once. The
// slope goes from 1 to -1 and back to 1, but the direction turns only at the side wall, so the
// ball leaves down and to the left. Each reflection takes a draw of its own, hence the two zeros.
TEST_F(BallFlightTest, BallInACornerMeetsTheTopWallFirstAndThenTheSideWall) {
    CBall* ball = addBall(84.2f, 86.8f, 1.0f);
    SeedDraws({0, 0});
    flyExactly(*ball, 0.5f);
    EXPECT_FLOAT_EQ(ball->x, 84.49f);
    EXPECT_FLOAT_EQ(ball->y, 86.99f);
    EXPECT_FLOAT_EQ(ball->slope, 1.0f) << "reflected twice";
    EXPECT_EQ(ball->direction, -1);
    expectOnItsLine(*ball);
    ASSERT_EQ(mGame->particleSystems.size(), 2u);
    EXPECT_NEAR(sparks(0)->originY, 88.2f, 1e-4f) << "the top wall's sparks come first";
    EXPECT_NEAR(sparks(1)->originX, 85.7f, 1e-4f);
}

// The first step ends at 84.5, on the wall but not past it. The second reaches 85.0 and is put
// back to 84.49, and the last 0.4 flies left to 84.09. A single step of 1.4 would have stopped at
// 84.49.
TEST_F(BallFlightTest, LongFrameFliesInHalfUnitStepsAndBouncesOnTheWay) {
    // 1.4 units: steps of 0.5, 0.5 and 0.4; the wall is met in the second.
    CBall* ball = addBall(84.0f, 40.0f, 0.0f);
    SeedDraws({0});
    flyExactly(*ball, 1.4f);
    EXPECT_NEAR(ball->x, 84.49f - 0.4f, 1e-4f);
    EXPECT_EQ(ball->direction, -1);
    EXPECT_EQ(mGame->particleSystems.size(), 1u);
}

TEST_F(BallFlightTest, FlightStepsAdvanceWithTheSlopeTheFrameBeganWith) {
    // The top wall turns slope 1 into -1.2 (a drift of 0.2) in the first step;
    // the second step still advances x by 0.5 / sqrt(2) and puts y on the new
    // line.
    CBall* ball = addBall(40.0f, 86.8f, 1.0f);
    SeedDraws({2});
    flyExactly(*ball, 1.0f);
    // Were the step worked out again from slope -1.2, the second advance would be 0.5 / sqrt(2.44)
    // = 0.3201 and x would end near 40.674 instead of 40.707.
    EXPECT_NEAR(ball->x, 40.0f + 2.0f * 0.353553f, 1e-4f);
    EXPECT_FLOAT_EQ(ball->slope, -1.2f);
    EXPECT_NEAR(ball->y, 86.99f - 1.2f * 0.353553f, 1e-4f);
}

// Taking half a unit from an infinite distance leaves it infinite, so a loop that only waits for
// the distance to run out would never return. An infinite slope makes the step across 0.5 /
// infinity = 0, which leaves x where it was.
TEST_F(BallFlightTest, FlightWithoutAMeasurableDistanceEnds) {
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* name;
        float slope;
        float speed;
        float x;
    };
    const Case cases[] = {
        {"endless distance flies one step", 0.0f, inf, 40.5f},
        {"distance not a number", 0.0f, std::nanf(""), 40.0f},
        {"endless slope", inf, 0.4f, 40.0f},
        {"slope not a number", std::nanf(""), 0.4f, std::nanf("")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CBall* ball = addBall(40.0f, 40.0f);
        ball->slope = c.slope;
        // With the usual maximum the infinite speed would be cut down before the flight and the
        // first row would test nothing.
        ball->speedFunctor.maximum = inf;
        ball->speedFunctor.speed = c.speed;
        ball->move(0.01f);
        // NaN is equal to nothing, itself included, so it needs a check of its own.
        if (std::isnan(c.x)) {
            EXPECT_TRUE(std::isnan(ball->x));
        } else {
            EXPECT_FLOAT_EQ(ball->x, c.x);
        }
    }
}

// The drift counts only for a request close to flat, which asks for a reflection; a steeper
// request is taken as the new slope and leaves the draw without effect.
struct SlopeCase {
    float slope;
    float asked;
    int drift;  // the RandomInt (0, 2) draw: a drift of 0.1 times it
    float result;
};

TEST_F(BallFlightTest, SlopeRuleReflectsFlatRequestsWithADriftAndLimitsSteepOnes) {
    const SlopeCase cases[] = {
        {0.05f, 0.0f, 0, -0.05f}, {0.05f, 0.0f, 2, -0.25f}, {-0.05f, 0.0f, 1, 0.15f},
        {0.0f, 0.0f, 1, -0.1f},   {12.0f, 0.0f, 1, -11.9f}, {-12.0f, 0.0f, 2, 11.8f},
        {10.0f, 0.0f, 1, -9.9f},  {9.9f, 0.0f, 1, -10.0f},  {2.0f, 0.1f, 0, -2.0f},
        {2.0f, -0.1f, 0, -2.0f},  {2.0f, 25.0f, 1, 10.0f},  {2.0f, -25.0f, 1, -25.0f},
        {2.0f, 0.11f, 2, 0.11f},  {2.0f, -3.0f, 2, -3.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "slope " << c.slope << " asked " << c.asked << " drift " << c.drift);
        CBall* ball = addBall(30.0f, 50.0f, c.slope);
        SeedDraws({c.drift});
        ball->setSlope(c.asked);
        EXPECT_NEAR(ball->slope, c.result, 1e-5f);
        // The new line must still pass through the ball, or its next step would throw it aside:
        // slope 10 at (30, 50) needs the intercept -250.
        EXPECT_NEAR(ball->intercept, 50.0f - ball->slope * 30.0f, 1e-4f) << "turns about the ball";
    }
}

// The turn is 0.06 for each step whatever the step's length, so 1.4 units turn the ball by 0.18.
// The angle stays within one full turn: 0.02 - 0.06 = -0.04 becomes 6.2431853.
TEST_F(BallFlightTest, SpinTurnsByTheSlopesSignOncePerFlightStep) {
    struct Case {
        float slope;
        float spin;
        float distance;  // a frame of 0.01 s; 1.4 units are three steps
        float after;
    };
    const Case cases[] = {
        {-0.5f, 1.0f, 0.4f, 1.06f},       {0.5f, 1.0f, 0.4f, 0.94f},
        {-0.5f, 1.0f, 1.4f, 1.18f},       {0.5f, 1.0f, 1.4f, 0.82f},
        {0.5f, 0.02f, 0.4f, 6.2431855f},   // wraps below 0
        {-0.5f, 6.25f, 0.4f, 0.0268145f},  // wraps above 2 pi
        {0.0f, 1.0f, 0.4f, 0.94f},         // a flat ball turns as a rising one
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "slope " << c.slope << " distance " << c.distance);
        CBall* ball = addBall(40.0f, 40.0f, c.slope);
        ball->spinAngle = c.spin;
        mGame->DBallSpeed = 0.0f;
        // Speed is counted in units per 0.01 s, so in this frame it stands for the distance
        // itself.
        ball->speedFunctor.speed = c.distance;
        ball->move(0.01f);
        EXPECT_NEAR(ball->spinAngle, c.after, 1e-4f);
    }
}

class DecorativeBallTest : public BallBoard {};

TEST_F(DecorativeBallTest, MenuBallFliesStraightThroughTheWallsWithoutSpeedUpOrSpin) {
    // The menu background's ball: the line y = d - 0.5 x at speed 1.0.
    CBall* ball = addBall(84.0f, 86.0f, -0.5f, 1.0f);
    ball->intercept = 128.0f;
    ball->moveDecorative(0.01f);
    // 84 + 0.894427 = 84.894427 lies beyond the wall at 84.5, where a ball in play would have been
    // turned back.
    EXPECT_NEAR(ball->x, 84.0f + 1.0f / std::sqrt(1.25f), 1e-4f) << "past the right wall";
    EXPECT_NEAR(ball->y, 128.0f - 0.5f * ball->x, 1e-4f);
    EXPECT_FLOAT_EQ(ball->slope, -0.5f);
    EXPECT_EQ(ball->direction, 1);
    EXPECT_FLOAT_EQ(ball->speedFunctor.speed, 1.0f);
    EXPECT_FLOAT_EQ(ball->spinAngle, 0.0f);
    EXPECT_FLOAT_EQ(ball->speedFunctor.previousStep, 1.0f);
}

// The timer is a static member, so the time of both balls adds up: 0.004 alone is too little,
// 0.008 makes a trail and leaves 0.001. The numbers hold only if the timer is at 0 when the test
// begins.
TEST_F(DecorativeBallTest, MenuBallsShareOneTrailTimer) {
    CBall* first = addBall(10.0f, 50.0f, -0.5f, 1.0f);
    CBall* second = addBall(20.0f, 40.0f, -0.5f, 1.0f);
    first->moveDecorative(0.004f);
    EXPECT_TRUE(mGame->particleSystems.empty());
    second->moveDecorative(0.004f);
    ASSERT_EQ(mGame->particleSystems.size(), 1u) << "the second ball's call reached 0.007";
    EXPECT_NEAR(static_cast<CParticleSystem*>(mGame->particleSystems[0])->originX, second->x,
                1e-5f);
    EXPECT_NEAR(CBall::decorativeTrailTimer, 0.001f, 1e-6f);

    first->moveDecorative(0.02f);  // one trail; the backlog of 0.014 is dropped
    EXPECT_EQ(mGame->particleSystems.size(), 2u);
    EXPECT_FLOAT_EQ(CBall::decorativeTrailTimer, 0.0f);
}

}  // namespace
