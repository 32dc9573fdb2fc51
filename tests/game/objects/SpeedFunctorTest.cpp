// Speeds turned into one frame's distance.
#include "game/objects/SpeedFunctor.h"

#include <gtest/gtest.h>

#include "game/objects/balls/BallSpeedFunctor.h"

namespace {

// The settings of a robot or a bonus moving at 0.4.
CSpeedFunctor RobotFunctor() {
    return CSpeedFunctor(0.4f, -1.0f, 0.4f, 0.4f, 0.03f, 0.02f);
}

TEST(SpeedFunctorTest, FirstStepIsFreeThenTheChangeIsLimited) {
    CSpeedFunctor step = RobotFunctor();
    // The step wanted is speed times frame time over the last argument: 0.4 * 0.01 / 0.02 = 0.2.
    EXPECT_FLOAT_EQ(step(0.01f), 0.2f);
    EXPECT_FLOAT_EQ(step.previousStep, 0.2f);
    // This frame wants 0.4, but a step may differ from the previous one by 0.03 at most.
    EXPECT_FLOAT_EQ(step(0.02f), 0.23f);
    EXPECT_FLOAT_EQ(step(0.02f), 0.26f);
}

TEST(SpeedFunctorTest, ShorterFramesSlowDownByTheLimitToo) {
    CSpeedFunctor step = RobotFunctor();
    EXPECT_FLOAT_EQ(step(0.02f), 0.4f);
    EXPECT_FLOAT_EQ(step(0.001f), 0.37f);
    EXPECT_NEAR(step(0.0185f), 0.37f, 1e-6f);  // within the limit: taken as it is
}

TEST(SpeedFunctorTest, NoPreviousStepMeansNoLimit) {
    // Zero counts as no previous step too; as a real one it would hold the result to 0.03.
    for (float previous : {-1.0f, 0.0f}) {
        CSpeedFunctor step = RobotFunctor();
        step.previousStep = previous;
        EXPECT_FLOAT_EQ(step(0.02f), 0.4f) << "previous step " << previous;
    }
}

TEST(SpeedFunctorTest, BoundsOfTheSpeedDoNotLimitTheStep) {
    // The wanted 1.0 exceeds both bounds, 0.1 and 0.05, and comes through uncut.
    CSpeedFunctor step(1.0f, -1.0f, 0.1f, 0.05f, 0.03f, 0.01f);
    EXPECT_FLOAT_EQ(step(0.01f), 1.0f);
}

TEST(BallSpeedFunctorTest, ChangeIsHeldToATenthOfAPercent) {
    CBallSpeedFunctor step(0.4f, 0.2f, 1.2f, 0.1f, 0.05f, 0.01f);
    // The limit is worked out anew from the previous step, 0.2 * 0.001 = 0.0002, and replaces the
    // 0.05 given.
    EXPECT_FLOAT_EQ(step(0.01f), 0.2002f);
    EXPECT_FLOAT_EQ(step.changeLimit, 0.0002f);
    EXPECT_FLOAT_EQ(step(0.0f), 0.2002f - 0.2002f * 0.001f);
}

TEST(BallSpeedFunctorTest, FirstCallIsFreeAndKeepsTheOwnersLimit) {
    CBallSpeedFunctor step(0.4f, -1.0f, 1.2f, 0.1f, 0.05f, 0.01f);
    EXPECT_FLOAT_EQ(step(0.01f), 0.4f);
    EXPECT_FLOAT_EQ(step.changeLimit, 0.05f);
}

TEST(BallSpeedFunctorTest, CalledThroughTheBaseItStillLimitsLikeABall) {
    CBallSpeedFunctor ball(0.4f, 0.2f, 1.2f, 0.1f, 0.05f, 0.01f);
    // The base class's rule would allow the given 0.05 and return 0.25.
    CSpeedFunctor& step = ball;
    EXPECT_FLOAT_EQ(step(0.01f), 0.2002f);
}

}  // namespace
