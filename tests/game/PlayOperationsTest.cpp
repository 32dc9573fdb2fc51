// The game's operations on all balls during play, the loss of the paddle and
// the key sequences typed during play.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "game/FlowTestBoard.h"
#include "game/objects/balls/BallKind.h"
#include "game/objects/balls/FireBall.h"
#include "game/objects/balls/PlasmaBall.h"
#include "game/objects/effects/Explosion.h"

using flow_test::FlowBoard;

// Each test arranges a board by hand, calls an operation of the game directly and reads the game's
// lists; a frame of play runs only where a test calls playUpdate.
class PlayOperations : public FlowBoard {
public:
    // The cast is unchecked and the index must be below balls.size(). Fetch a ball again after a
    // change of kind, since that puts new objects in the list.
    CBall* BallAt(size_t i) { return static_cast<CBall*>(mGame->balls[i]); }
    void Type(const std::string& keys) {
        for (char key : keys) mGame->onKeyDown(key);
    }
};

// ---- Multiball ----

TEST_F(PlayOperations, ThreeBallsFlyApartByAThirdOfATurnThroughTheFirstBallsPoint) {
    // Slope 0 flying right is heading 0, so the new balls take 2/3 pi and 4/3 pi. The tangents are
    // -1.732 and 1.732 and both cosines are negative, hence direction -1 for both.
    CBall* first = AddBall(40.0f, 30.0f, 0.0f);
    first->speedFunctor.speed = 0.7f;
    mGame->splitBalls(3);
    ASSERT_EQ(mGame->balls.size(), 3u);
    ASSERT_EQ(mGame->objects.size(), 3u);
    EXPECT_EQ(BallAt(0), first);
    EXPECT_EQ(first->slope, 0.0f) << "the first ball keeps its course";
    const float slopes[] = {-1.7320508f, 1.7320508f};
    for (size_t i = 1; i < 3; ++i) {
        CBall* ball = BallAt(i);
        EXPECT_NEAR(ball->slope, slopes[i - 1], 1e-4f) << i;
        EXPECT_EQ(ball->direction, -1) << i;
        EXPECT_EQ(ball->x, 40.0f);
        EXPECT_EQ(ball->y, 30.0f);
        // The course is y = slope * x + intercept, so a new slope needs a new intercept: slope
        // -1.732 at x 40 needs about 99.28 to pass through y 30.
        EXPECT_NEAR(ball->slope * ball->x + ball->intercept, 30.0f, 1e-4f) << "through its point";
        EXPECT_FLOAT_EQ(ball->speedFunctor.speed, 0.7f);
    }
}

TEST_F(PlayOperations, HeadingsNearStraightUpOrDownTakeTheSteepestSlope) {
    struct Case {
        float slope;
        int32_t direction;
        int32_t n;
        std::vector<float> slopes;
        std::vector<int32_t> directions;
    };
    // At 0.05 from the vertical the true tangent is about 20 in size, while the steep slopes
    // expected here are 10 in size. The ball near pi keeps t, as the tangent repeats after half a
    // turn.
    const float t = std::tan(0.05f);
    const Case cases[] = {
        // Heading 0.05, four balls: near pi/2 (steep up, flying left), near
        // pi, near 3/2 pi (steep down, but past it: flying right).
        {t, 1, 4, {10.0f, t, -10.0f}, {-1, -1, 1}},
        // Heading pi, two balls: a whole turn on, flying right.
        {0.0f, -1, 2, {0.0f}, {1}},
    };
    for (const Case& c : cases) {
        ResetGame();
        CBall* first = AddBall(40.0f, 30.0f, c.slope);
        first->direction = c.direction;
        mGame->splitBalls(c.n);
        ASSERT_EQ(mGame->balls.size(), c.slopes.size() + 1);
        // Index 0 is the first ball, so the expected values belong to the balls from index 1 on.
        for (size_t i = 0; i < c.slopes.size(); ++i) {
            EXPECT_NEAR(BallAt(i + 1)->slope, c.slopes[i], 1e-4f) << c.n << " ball " << i;
            EXPECT_EQ(BallAt(i + 1)->direction, c.directions[i]) << c.n << " ball " << i;
        }
    }
}

TEST_F(PlayOperations, SplitsWhileTheFirstBallIsHeldWaitAndAddUp) {
    AddBall(40.0f, 18.3f, 3.75f, 1);
    mGame->splitBalls(3);
    EXPECT_EQ(mGame->pendingSplits, 3);
    // The waiting number is the final count of balls and includes the held one. Both requests
    // share that ball, so the sum is 3 + 7 - 1 = 9.
    mGame->splitBalls(7);
    EXPECT_EQ(mGame->pendingSplits, 9);
    EXPECT_EQ(mGame->balls.size(), 1u);
    BallAt(0)->held = 0;
    mGame->playUpdate();
    EXPECT_EQ(mGame->balls.size(), 9u);
    EXPECT_EQ(mGame->pendingSplits, 0);
}

TEST_F(PlayOperations, NoSplitWithoutBallsWithALeavingBallOrForOneBall) {
    mGame->splitBalls(3);
    EXPECT_TRUE(mGame->balls.empty());
    // With no ball the request is dropped, not kept waiting for the next ball.
    EXPECT_EQ(mGame->pendingSplits, 0);
    CBall* ball = AddBall(40.0f, 30.0f);
    ball->leaving = 1;
    mGame->splitBalls(3);
    EXPECT_EQ(mGame->balls.size(), 1u);
    ball->leaving = 0;
    mGame->splitBalls(1);
    EXPECT_EQ(mGame->balls.size(), 1u);
}

TEST_F(PlayOperations, ASplitThatTheFullBoardRefusesLeavesNoBallBehind) {
    AddBall(40.0f, 30.0f);
    // The board is filled after the ball joins, so no new ball fits. A refused one must not stay
    // in balls without being in objects.
    FillBoardTo(CGame::kMaxObjects);
    mGame->splitBalls(3);
    EXPECT_EQ(mGame->balls.size(), 1u);
    EXPECT_EQ(mGame->objects.size(), CGame::kMaxObjects);
    EXPECT_NE(ReadTextFile("app.log").find("Level error: too many objects."), std::string::npos);
}

// ---- Kinds ----

TEST_F(PlayOperations, AKindChangeRebuildsEveryBallInItsPlaceAndOrder) {
    // These values differ from the second ball's, so a mixed-up order shows. The spin angle is the
    // one value not carried over: it starts again at 0.
    CBall* first = AddBall(20.0f, 30.0f, 0.5f, 1);
    first->direction = -1;
    first->speedFunctor.speed = 0.55f;
    first->spinAngle = 2.0f;
    AddBall(60.0f, 40.0f, -2.0f);
    // An object that is no ball: with the two balls it makes 3, so a rebuild that lost it or left
    // an old ball behind would change the count.
    mGame->addEffect(
        std::make_unique<CExplosion>(1.0f, 1.0f, 1.0f, "Graphics\\explosion.jpg", 10.0f, 0.01f));
    struct Case {
        void (CGame::*change)();
        int32_t kind;
    };
    for (Case c :
         {Case{&CGame::setFireBalls, BALL_FIRE}, Case{&CGame::setPlasmaBalls, BALL_PLASMA},
          Case{&CGame::setPlasmaBalls, BALL_PLASMA}, Case{&CGame::setUsualBalls, BALL_USUAL}}) {
        // Kept only to compare addresses; it must not be read through once the kind has changed.
        CBall* before = BallAt(0);
        (mGame.get()->*c.change)();
        EXPECT_EQ(mGame->ballKind, c.kind);
        ASSERT_EQ(mGame->balls.size(), 2u);
        EXPECT_EQ(mGame->objects.size(), 3u);
        EXPECT_NE(BallAt(0), before) << "rebuilt even in the same kind";
        EXPECT_EQ(dynamic_cast<CFireBall*>(BallAt(0)) != nullptr, c.kind == BALL_FIRE);
        EXPECT_EQ(dynamic_cast<CPlasmaBall*>(BallAt(0)) != nullptr, c.kind == BALL_PLASMA);
        CBall* ball = BallAt(0);
        EXPECT_EQ(ball->x, 20.0f);
        EXPECT_EQ(ball->y, 30.0f);
        EXPECT_EQ(ball->slope, 0.5f);
        EXPECT_EQ(ball->direction, -1);
        EXPECT_EQ(ball->held, 1);
        EXPECT_FLOAT_EQ(ball->speedFunctor.speed, 0.55f);
        EXPECT_EQ(ball->spinAngle, 0.0f);
        EXPECT_EQ(BallAt(1)->x, 60.0f);
        EXPECT_EQ(BallAt(1)->slope, -2.0f);
    }
}

// ---- All balls at once ----

TEST_F(PlayOperations, HeldBallsFollowThePaddleAndOnlyThoseWithinTheWallsAreReleased) {
    CBall* inside = AddBall(40.0f, 18.0f, 2.0f, 1);
    CBall* outside = AddBall(2.5f, 18.0f, 2.0f, 1);
    CBall* flying = AddBall(60.0f, 50.0f, 1.0f, 0);
    EXPECT_TRUE(mGame->anyBallHeld());
    mGame->moveHeldBalls(3.0f);
    EXPECT_EQ(inside->x, 43.0f);
    // A sideways move must keep the height: with slope 2 at x 43 the intercept has to be 18 - 86 =
    // -68.
    EXPECT_NEAR(inside->slope * inside->x + inside->intercept, 18.0f, 1e-4f);
    EXPECT_EQ(outside->x, 5.5f);
    EXPECT_EQ(flying->x, 60.0f);
    // The move has carried this ball inside the walls, so it is put back to the left of the wall
    // at 3.0.
    outside->x = 2.5f;
    mGame->releaseBalls();
    EXPECT_EQ(inside->held, 0);
    EXPECT_EQ(outside->held, 1);
    outside->x = 3.0f;  // on the wall counts as within
    mGame->releaseBalls();
    EXPECT_FALSE(mGame->anyBallHeld());
}

TEST_F(PlayOperations, SlowAndFastStopAtTheBallsLimits) {
    CBall* ball = AddBall(40.0f, 30.0f);
    CBallSpeedFunctor& speed = ball->speedFunctor;
    speed.minimum = 0.1f;
    speed.maximum = 1.2f;
    speed.speed = 0.45f;
    mGame->slowDownBalls();
    EXPECT_FLOAT_EQ(speed.speed, 0.35f);
    // A step down is 0.1, so 0.15 would fall to 0.05 and is stopped at the minimum.
    speed.speed = 0.15f;
    mGame->slowDownBalls();
    EXPECT_FLOAT_EQ(speed.speed, 0.1f);
    speed.speed = 1.15f;
    mGame->speedUpBalls();
    EXPECT_FLOAT_EQ(speed.speed, 1.2f);
    mGame->speedUpBalls();
    EXPECT_FLOAT_EQ(speed.speed, 1.2f);
}

// ---- The lost paddle ----

TEST_F(PlayOperations, ALostPaddleBlowsUpEveryBallAndCostsALifeButNoneBelowZero) {
    for (int32_t lives : {3, 0}) {
        ResetGame();
        MakePaddle();
        mGame->GameMode = PLAY;
        mGame->lives = lives;
        AddBall(20.0f, 30.0f);
        AddBall(50.0f, 60.0f);
        mGame->loseLife();
        EXPECT_TRUE(mGame->balls.empty());
        // The effects stand in the order of the balls they replace, each at its ball's place.
        ASSERT_EQ(mGame->effects.size(), 2u);
        EXPECT_EQ(mGame->effects[0]->x, 20.0f);
        EXPECT_EQ(mGame->effects[1]->y, 60.0f);
        EXPECT_EQ(mGame->lives, lives > 0 ? lives - 1 : 0);
        EXPECT_EQ(mGame->GameMode, DEVICE_LEAVE);
    }
}

// ---- Key sequences ----

TEST_F(PlayOperations, TheTwoKeySequencesEndTheLevelAndGiveALife) {
    struct Case {
        const char* keys;
        int32_t score;
        int32_t expectedScore;
        int32_t expectedLives;
        int32_t expectedMode;
        size_t chooses;
    };
    // TOPZ takes 200 points and GRUM 50, but only from a score above that amount: 250 becomes 50,
    // while 200 stays. GRUMGRUM from 100 pays once, as 50 is not above 50, yet gives both lives.
    // TTOPZ works because the last four keys count.
    const Case cases[] = {
        {"TOPZ", 150, 150, 3, NEXT_LEVEL, 1},    {"TOPZ", 250, 50, 3, NEXT_LEVEL, 1},
        {"TOPZ", 200, 200, 3, NEXT_LEVEL, 1},    {"GRUM", 40, 40, 4, PLAY, 1},
        {"GRUM", 100, 50, 4, PLAY, 1},           {"GRUMGRUM", 100, 50, 5, PLAY, 2},
        {"GRUMTOPZ", 300, 50, 4, NEXT_LEVEL, 2}, {"TOPX", 300, 300, 3, PLAY, 0},
        {"TTOPZ", 300, 100, 3, NEXT_LEVEL, 1},   {"ZPOT", 300, 300, 3, PLAY, 0},
    };
    for (const Case& c : cases) {
        ResetGame();
        mGame->GameMode = PLAY;
        mGame->lives = 3;
        mGame->score = c.score;
        // Drops the sounds heard so far, so that the count below covers this case alone.
        TakeSounds();
        Type(c.keys);
        EXPECT_EQ(mGame->score, c.expectedScore) << c.keys << " " << c.score;
        EXPECT_EQ(mGame->lives, c.expectedLives) << c.keys;
        EXPECT_EQ(mGame->GameMode, c.expectedMode) << c.keys;
        EXPECT_EQ(Count(TakeSounds(), "choose.wav"), c.chooses) << c.keys;
    }
}

TEST_F(PlayOperations, TheKeyWindowSurvivesLevelsAndGames) {
    mGame->lives = 1;
    Type("GR");
    mGame->clear();
    mGame->startStage(1, 1);
    // Read after the stage has started, so that only the completed sequence can account for the
    // difference.
    const int32_t lives = mGame->lives;
    Type("UM");
    EXPECT_EQ(mGame->lives, lives + 1);
}
