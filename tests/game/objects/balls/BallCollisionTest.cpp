// The balls' contacts: the faces and corners of bricks, the pending bounce of
// a pass, the plasma and fire balls, the paddle's bounce and magnet, and the
// robots; a contact never holds the frame nor leaves a ball in a brick.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "BallContactBoard.h"
#include "game/objects/HitSide.h"
#include "game/objects/balls/Ball.h"
#include "game/objects/balls/BallKind.h"
#include "game/objects/balls/FireBall.h"
#include "game/objects/balls/PlasmaBall.h"
#include "game/objects/paddle/DevicePart.h"
#include "game/objects/particles/ParticleSystem.h"

namespace {

using ball_test::BallContactBoard;
using ball_test::Hit;
using ball_test::InsideBox;
using ball_test::InsideField;
using ball_test::RecordingBrick;
using ball_test::RecordingRobot;
using ball_test::SeedDraws;

// Marks an expected value that a case leaves open. NaN equals nothing, itself included, so it has
// to be looked for with std::isnan and not with ==.
constexpr float kUnchecked = std::numeric_limits<float>::quiet_NaN();

// The centre of a brick, not its corner.
struct BrickAt {
    float x;
    float y;
};

// One expected hit. The check sorts strikes by brick, so the order between two bricks shows only
// in the bounce that wins.
struct Strike {
    size_t brick;  // index into the case's bricks
    int32_t side;
};

class BallCollisionTest : public BallContactBoard {
protected:
    // The result keeps the order of the places, which is what lets Strike::brick index it. The
    // pointers are for looking only; the tests do not free them.
    std::vector<RecordingBrick*> placeBricks(const std::vector<BrickAt>& places) {
        std::vector<RecordingBrick*> placed;
        for (const BrickAt& at : places) placed.push_back(placeBrick(at.x, at.y));
        return placed;
    }

    // A ball's line is y = slope * x + intercept, so a new slope needs a new intercept. At (50,
    // 47.4) slope 2 goes with -52.6, but slope -2 with 147.4; a bounce that forgot this would fail
    // here.
    static void expectOnItsLine(const CBall& ball) {
        EXPECT_NEAR(ball.y, ball.slope * ball.x + ball.intercept, 1e-3f);
    }
};

// The brick at (50, 50) has its faces at x 47.5 and 52.5 and y 48.5 and 51.5;
// a ball of radius 1.2 touches them within 0.2 of its rim.
TEST_F(BallCollisionTest, BrickPassStrikesTheFacesItTouchesAndTheLastDecidesTheBounce) {
    // The direction is the sign of the movement in x, and the slope says what y does meanwhile:
    // slope 2 climbs with direction 1 and falls with direction -1.
    struct Case {
        const char* name;
        float x, y, slope;
        int32_t direction;
        std::vector<BrickAt> bricks;
        std::vector<Strike> strikes;
        float slopeAfter;
        int32_t directionAfter;
        float xAfter;  // kUnchecked where the step back decides
        float yAfter;
    };
    // In the side face cases x is the face less or plus 0.4 and the radius: 47.5 - 0.4 - 1.2 =
    // 45.9 and 52.5 + 0.4 + 1.2 = 54.1. With two bricks both strikes negate the incoming slope of
    // 10, since the bounce is applied once, after the pass; applied at each strike it would come
    // back to 10. In the corner case the left face first moves the ball to (45.9, 50), the very
    // spot of the last case, where the same corner is struck.
    const Case cases[] = {
        {"into the middle of the bottom face: stepped out, down with the negated slope",
         50.0f,
         47.4f,
         2.0f,
         1,
         {{50.0f, 50.0f}},
         {{0, SIDE_BOTTOM}},
         -2.0f,
         1,
         kUnchecked,
         kUnchecked},
        {"onto the top face: up with the negated slope",
         49.0f,
         52.8f,
         1.0f,
         -1,
         {{50.0f, 50.0f}},
         {{0, SIDE_TOP}},
         -1.0f,
         -1,
         kUnchecked,
         kUnchecked},
        {"into the left face: rim put 0.4 off it, back to the left",
         46.4f,
         50.5f,
         0.5f,
         1,
         {{50.0f, 50.0f}},
         {{0, SIDE_LEFT}},
         -0.5f,
         -1,
         45.9f,
         kUnchecked},
        {"into the right face: rim put 0.4 off it, back to the right",
         53.6f,
         49.5f,
         0.5f,
         -1,
         {{50.0f, 50.0f}},
         {{0, SIDE_RIGHT}},
         -0.5f,
         1,
         54.1f,
         kUnchecked},
        {"rim passing 0.15 below the bottom face touches it",
         50.0f,
         47.15f,
         2.0f,
         1,
         {{50.0f, 50.0f}},
         {{0, SIDE_BOTTOM}},
         -2.0f,
         1,
         kUnchecked,
         kUnchecked},
        {"rim passing 0.25 below the bottom face does not",
         50.0f,
         47.05f,
         2.0f,
         1,
         {{50.0f, 50.0f}},
         {},
         2.0f,
         1,
         50.0f,
         47.05f},
        {"bottom face, then the left face of a brick below: the left face decides",
         50.0f,
         47.2f,
         10.0f,
         1,
         {{50.0f, 50.0f}, {53.8f, 46.0f}},
         {{0, SIDE_BOTTOM}, {1, SIDE_LEFT}},
         -10.0f,
         -1,
         49.7f,
         kUnchecked},
        {"the same two bricks the other way round: the bottom face decides",
         50.0f,
         47.2f,
         10.0f,
         1,
         {{53.8f, 46.0f}, {50.0f, 50.0f}},
         {{0, SIDE_LEFT}, {1, SIDE_BOTTOM}},
         -10.0f,
         1,
         kUnchecked,
         kUnchecked},
        {"a corner met after a face of the same pass is not struck",
         46.2f,
         50.0f,
         0.5f,
         1,
         {{50.0f, 50.0f}, {42.1f, 52.8f}},
         {{0, SIDE_LEFT}},
         -0.5f,
         -1,
         45.9f,
         50.0f},
        {"the same corner alone is struck",
         45.9f,
         50.0f,
         0.5f,
         1,
         {{42.1f, 52.8f}},
         {{0, SIDE_BOTTOM}},
         -0.5f,
         1,
         kUnchecked,
         kUnchecked},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        mGame->clear();
        const std::vector<RecordingBrick*> bricks = placeBricks(c.bricks);
        CBall* ball = placeBall(c.x, c.y, c.slope, c.direction);
        // Runs the whole pass: each brick in list order, then the pending bounce, which is why
        // nothing is pending afterwards.
        ball->hitBricks(mGame->bricks);

        for (size_t i = 0; i < bricks.size(); ++i) {
            std::vector<int32_t> sides;
            for (const Hit& hit : bricks[i]->hits) {
                EXPECT_EQ(hit.kind, BALL_USUAL);
                sides.push_back(hit.side);
            }
            std::vector<int32_t> expected;
            for (const Strike& strike : c.strikes) {
                if (strike.brick == i) expected.push_back(strike.side);
            }
            // A brick without a listed strike must have an empty list, so this also catches hits
            // that should not have happened.
            EXPECT_EQ(sides, expected) << "brick " << i;
            EXPECT_FALSE(InsideBox(*ball, *bricks[i])) << "brick " << i;
        }
        EXPECT_FLOAT_EQ(ball->slope, c.slopeAfter);
        EXPECT_EQ(ball->direction, c.directionAfter);
        if (!std::isnan(c.xAfter)) {
            EXPECT_NEAR(ball->x, c.xAfter, 1e-4f);
        }
        if (!std::isnan(c.yAfter)) {
            EXPECT_NEAR(ball->y, c.yAfter, 1e-4f);
        }
        expectOnItsLine(*ball);
        EXPECT_EQ(ball->pendingSide, -1);
        // The sparks belong to the bounce and not to the strike: two bricks struck in one pass
        // still give one system.
        EXPECT_EQ(mGame->particleSystems.size(), c.strikes.empty() ? 0u : 1u);
    }
}

TEST_F(BallCollisionTest, BallStepsBackAlongItsLineUntilItsRimIsWellOffTheFace) {
    placeBrick(50.0f, 50.0f);
    CBall* ball = placeBall(50.0f, 47.4f, 2.0f, 1);  // 0.1 into the bottom face
    const float intercept = ball->intercept;
    // Called without the rest of the pass, so the bounce stays pending and the place where the
    // step back ended can be measured on the old line.
    ball->collideWithBrick(mGame->bricks[0]);
    const float rimGap = 48.5f - (ball->y + ball->radius);
    EXPECT_GE(rimGap, 0.4f);
    // The ball stops at the first place with a gap of 0.4 or more, so it may overshoot by less
    // than one step back. A longer step would break this bound.
    EXPECT_LT(rimGap, 0.4f + 0.2f);
    EXPECT_NEAR(ball->y, 2.0f * ball->x + intercept, 1e-4f);  // still on the line it came on
    EXPECT_EQ(ball->pendingSide, SIDE_BOTTOM);
    EXPECT_FLOAT_EQ(ball->pendingSlope, -2.0f);
}

// Corners of the brick at (50, 50), each 0.1 off both faces. The side face
// wins when the ball runs at it sideways while drawing away upright, or when
// a brick in the same column closes the face above or below.
TEST_F(BallCollisionTest, CornerContactTakesTheSideFaceWhenDrawingAwayOrClosedByANeighbour) {
    struct Case {
        const char* name;
        float x, y, slope;
        int32_t direction;
        std::vector<BrickAt> others;
        int32_t side;
    };
    // Rows are 3.42 apart and a brick is 3 high, which leaves 0.42 between the faces. A ball 2.4
    // across cannot have come through there, so the face on that side cannot be the one it met.
    const BrickAt below = {50.0f, 50.0f - 3.42f};
    const BrickAt above = {50.0f, 50.0f + 3.42f};
    // At (46.2, 47.2) the rim reaches x 47.4 and y 48.4, 0.1 short of the left and bottom faces.
    // Slope -1 with direction 1 nears the left face while sinking away from the bottom one, so the
    // left face wins. Slope 1 with direction 1 nears both and takes the bottom, unless a neighbour
    // closes it. A ball drawing away from both also takes the bottom. A neighbour closes the face
    // only within 1 of it and within 0.5 across.
    const Case cases[] = {
        {"lower left, right and down", 46.2f, 47.2f, -1.0f, 1, {}, SIDE_LEFT},
        {"lower left, right and up", 46.2f, 47.2f, 1.0f, 1, {}, SIDE_BOTTOM},
        {"lower left, left and down", 46.2f, 47.2f, 1.0f, -1, {}, SIDE_BOTTOM},
        {"lower left, right and up, a brick below", 46.2f, 47.2f, 1.0f, 1, {below}, SIDE_LEFT},
        {"lower left, right and up, a brick above only",
         46.2f,
         47.2f,
         1.0f,
         1,
         {above},
         SIDE_BOTTOM},
        {"lower left, right and up, the brick below 1.1 away",
         46.2f,
         47.2f,
         1.0f,
         1,
         {{50.0f, 50.0f - 4.1f}},
         SIDE_BOTTOM},
        {"lower left, right and up, the brick below 0.6 across",
         46.2f,
         47.2f,
         1.0f,
         1,
         {{50.6f, 50.0f - 3.42f}},
         SIDE_BOTTOM},
        {"lower left, right and up, the brick below 0.4 across",
         46.2f,
         47.2f,
         1.0f,
         1,
         {{50.4f, 50.0f - 3.42f}},
         SIDE_LEFT},
        {"upper left, right and up", 46.2f, 52.8f, 1.0f, 1, {}, SIDE_LEFT},
        {"upper left, right and down", 46.2f, 52.8f, -1.0f, 1, {}, SIDE_TOP},
        {"upper left, right and down, a brick above", 46.2f, 52.8f, -1.0f, 1, {above}, SIDE_LEFT},
        {"upper right, left and up", 53.8f, 52.8f, -1.0f, -1, {}, SIDE_RIGHT},
        {"upper right, left and down", 53.8f, 52.8f, 1.0f, -1, {}, SIDE_TOP},
        {"upper right, left and down, a brick above", 53.8f, 52.8f, 1.0f, -1, {above}, SIDE_RIGHT},
        {"lower right, left and down", 53.8f, 47.2f, 1.0f, -1, {}, SIDE_RIGHT},
        {"lower right, left and up", 53.8f, 47.2f, -1.0f, -1, {}, SIDE_BOTTOM},
        {"lower right, left and up, a brick below", 53.8f, 47.2f, -1.0f, -1, {below}, SIDE_RIGHT},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        mGame->clear();
        RecordingBrick* brick = placeBrick(50.0f, 50.0f);
        for (const BrickAt& other : c.others) placeBrick(other.x, other.y);
        CBall* ball = placeBall(c.x, c.y, c.slope, c.direction);
        // Only the middle brick is offered to the ball; the others matter just through the game's
        // search for neighbours.
        EXPECT_TRUE(ball->collideWithBrick(brick));
        // Stops the case here if there was no hit, as the next line reads the first one.
        ASSERT_EQ(brick->hits.size(), 1u);
        EXPECT_EQ(brick->hits[0].side, c.side);
        EXPECT_EQ(ball->pendingSide, c.side);
        EXPECT_FALSE(InsideBox(*ball, *brick));
    }
}

TEST_F(BallCollisionTest, CornerIsIgnoredWhileABounceIsPending) {
    RecordingBrick* brick = placeBrick(50.0f, 50.0f);
    CBall* ball = placeBall(46.2f, 47.2f, 1.0f, 1);
    // Stands for a bounce left by an earlier brick of the pass. Without it this ball, going right
    // and up at the lower left corner, would strike the bottom face.
    ball->pendingSide = SIDE_TOP;
    ball->pendingSlope = 3.0f;
    // False means no strike: the brick is not told of a hit and the earlier bounce stays as it
    // was.
    EXPECT_FALSE(ball->collideWithBrick(brick));
    EXPECT_TRUE(brick->hits.empty());
    EXPECT_EQ(ball->pendingSide, SIDE_TOP);
    EXPECT_FLOAT_EQ(ball->pendingSlope, 3.0f);
}

TEST_F(BallCollisionTest, NeighbourBrickIsAnotherOneOfTheColumnWithinAUnitOfTheFace) {
    struct Case {
        const char* name;
        BrickAt other;
        bool below;
        bool above;
    };
    // The gap between faces is the distance of the centres less the height of 3: 50 - 46.01 - 3 =
    // 0.99 still counts, 50 - 45.99 - 3 = 1.01 does not. Across, the centres may differ by up to
    // about 0.5.
    const Case cases[] = {
        {"the next row down", {50.0f, 46.58f}, true, false},
        {"the next row up", {50.0f, 53.42f}, false, true},
        {"faces 0.99 apart", {50.0f, 46.01f}, true, false},
        {"faces 1.01 apart", {50.0f, 45.99f}, false, false},
        {"0.49 across", {50.49f, 46.58f}, true, false},
        {"0.51 across", {50.51f, 46.58f}, false, false},
        {"the next column", {55.61f, 50.0f}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        mGame->clear();
        RecordingBrick* brick = placeBrick(50.0f, 50.0f);
        // Asked while the brick stands alone: its own distance of zero must not make it its own
        // neighbour. The second argument is true for below and false for above.
        EXPECT_FALSE(mGame->hasNeighbourBrick(brick, true)) << "the brick itself";
        placeBrick(c.other.x, c.other.y);
        EXPECT_EQ(mGame->hasNeighbourBrick(brick, true), c.below);
        EXPECT_EQ(mGame->hasNeighbourBrick(brick, false), c.above);
    }
}

TEST_F(BallCollisionTest, PendingBounceSetsTheDirectionAwayFromTheFaceWithSparksAtTheRim) {
    struct Case {
        int32_t side;
        float pendingSlope;
        int32_t direction;
        float sparkDx;
        float sparkDy;
    };
    // The sparks start 0.01 outside the rim, on the side that met the face. Off a right face that
    // is the ball's left, hence the minus sign.
    const float rim = 1.2f + 0.01f;
    // A side face fixes the direction by itself. Off the top or bottom it follows from the slope,
    // as the ball has to leave upwards or downwards: off the top slope 2 climbs to the right and
    // slope -2 to the left, and off the bottom it is the reverse.
    const Case cases[] = {
        {SIDE_RIGHT, -0.5f, 1, -rim, 0.0f}, {SIDE_LEFT, 0.5f, -1, rim, 0.0f},
        {SIDE_TOP, 2.0f, 1, 0.0f, -rim},    {SIDE_TOP, -2.0f, -1, 0.0f, -rim},
        {SIDE_BOTTOM, 2.0f, -1, 0.0f, rim}, {SIDE_BOTTOM, -2.0f, 1, 0.0f, rim},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "side " << c.side << " slope " << c.pendingSlope);
        mGame->clear();
        // Starts the ball the opposite way, so that a bounce which leaves the direction alone
        // cannot pass.
        CBall* ball = placeBall(30.0f, 40.0f, 1.0f, c.direction == 1 ? -1 : 1);
        ball->pendingSide = c.side;
        ball->pendingSlope = c.pendingSlope;
        // Besides the sparks, this call turns the pending bounce into the ball's slope, direction
        // and intercept and then clears it. It has to come after the step back, because the new
        // line is laid through the place where the ball stands.
        ball->emitBounceSparks();
        EXPECT_FLOAT_EQ(ball->slope, c.pendingSlope);
        EXPECT_EQ(ball->direction, c.direction);
        // For slope -0.5 at (30, 40) this is 40 + 15 = 55.
        EXPECT_NEAR(ball->intercept, 40.0f - c.pendingSlope * 30.0f, 1e-4f);
        ASSERT_EQ(mGame->particleSystems.size(), 1u);
        const auto* sparks = static_cast<const CParticleSystem*>(mGame->particleSystems[0]);
        EXPECT_NEAR(sparks->originX, 30.0f + c.sparkDx, 1e-4f);
        EXPECT_NEAR(sparks->originY, 40.0f + c.sparkDy, 1e-4f);
        EXPECT_EQ(ball->pendingSide, -1);
        EXPECT_EQ(ball->pendingSlope, 0.0f);
    }
}

TEST_F(BallCollisionTest, FlatBallGrazingATopFaceIsLiftedOffItNotCarriedBackAlongItsLine) {
    RecordingBrick* brick = placeBrick(50.0f, 50.0f);
    // Stepping back along a level line never widens the gap to a top face, so a loop that waits
    // for 0.4 would get nowhere. The ball has to be moved straight up instead, which is why x
    // stays at 50.
    CBall* ball = placeBall(50.0f, 52.8f, 0.0f, 1);  // flying level, 0.1 above the top face
    SeedDraws({2});                                  // the reflection drifts by 0.2
    ball->hitBricks(mGame->bricks);
    ASSERT_EQ(brick->hits.size(), 1u);
    EXPECT_EQ(brick->hits[0].side, SIDE_TOP);
    EXPECT_NEAR(ball->x, 50.0f, 1e-4f);
    EXPECT_NEAR(ball->y, 51.5f + 1.2f + 0.4f, 1e-4f);
    EXPECT_NEAR(ball->slope, -0.2f, 1e-6f);
    // With slope -0.2 only direction -1 climbs; direction 1 would sink back into the brick.
    EXPECT_EQ(ball->direction, -1);  // up and to the left
    expectOnItsLine(*ball);
}

TEST_F(BallCollisionTest, BallStartingInsideABrickEndsTheFrameOutsideItAndInTheField) {
    struct Case {
        const char* name;
        BrickAt brick;
        float slope;
        int32_t direction;
    };
    // The corner bricks leave only two ways out. The right one spans x 80.55 to 85.55 and y 84.54
    // to 87.54, so its right and top faces lie beyond the 84 and 86.5 that bound the start below,
    // and the ball must leave to the left or downwards.
    const Case cases[] = {
        {"in the middle, climbing", {50.0f, 50.0f}, 0.5f, 1},
        {"in the middle, level", {50.0f, 50.0f}, 0.0f, -1},
        {"in the middle, steep", {50.0f, 50.0f}, -10.0f, 1},
        // The level grid's top right brick stands across the top and right walls.
        {"in the top right corner brick", {83.05f, 86.04f}, 1.0f, 1},
        {"in the top left corner brick", {4.51f, 86.04f}, -1.0f, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        mGame->clear();
        RecordingBrick* brick = placeBrick(c.brick.x, c.brick.y, false);
        // Keeps the start in the field for a brick centred beyond a wall. The bricks listed here
        // all have their centres within these bounds.
        const float x = std::min(std::max(c.brick.x, 3.5f), 84.0f);
        const float y = std::min(c.brick.y, 86.5f);
        CBall* ball = placeBall(x, y, c.slope, c.direction);
        // Looks after three frames, so a ball that was put out once must not be back inside
        // either.
        for (int frame = 0; frame < 3; ++frame) ball->move(0.01f);
        EXPECT_FALSE(InsideBox(*ball, *brick)) << ball->x << ", " << ball->y;
        EXPECT_TRUE(InsideField(*ball)) << ball->x << ", " << ball->y;
        // Shows that the ball got out by way of a contact and did not just fly out unnoticed.
        EXPECT_FALSE(brick->hits.empty());
    }
}

TEST_F(BallCollisionTest, EndlessOrUndefinedValuesInTheFlightNeverHoldTheFrame) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        std::function<void(CGame&, CBall&)> spoil;
        // False only allows a position that is no longer a number. A finite position is checked
        // just as strictly in either case.
        bool staysInField;
    };
    const Case cases[] = {
        {"endless speed",
         [&](CGame&, CBall& b) { b.speedFunctor.speed = b.speedFunctor.maximum = inf; }, true},
        {"endless speed-up step", [&](CGame& g, CBall&) { g.DBallSpeed = inf; }, true},
        {"undefined speed", [&](CGame&, CBall& b) { b.speedFunctor.speed = nan; }, true},
        {"undefined slope", [&](CGame&, CBall& b) { b.slope = nan; }, false},
        {"endless slope", [&](CGame&, CBall& b) { b.slope = inf; }, false},
        {"a slope too steep for any step to move x",
         [&](CGame&, CBall& b) {
             // On so steep a line a step changes x by about its length / 1e30, which is lost when
             // added to 50. A loop that waits for x to change would not end. The intercept is
             // renewed so that the case is about steepness and not about a stale line.
             b.slope = -1e30f;
             b.intercept = b.y - b.slope * b.x;
         },
         false},
        {"undefined spin step", [&](CGame& g, CBall&) { g.DBallRotationAngle = nan; }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        mGame->clear();
        MakePaddle(50.0f);
        RecordingBrick* brick = placeBrick(50.0f, 50.0f, false);
        CBall* ball = placeBall(50.0f, 46.5f, 2.0f, 1);    // flying into the brick
        CBall* other = placeBall(50.0f, 16.0f, -2.0f, 1);  // touching the paddle
        // Each value is spoiled for a ball at a brick and for one at the paddle, because the two
        // contacts step back separately. Values of the game itself are simply set twice.
        c.spoil(*mGame, *ball);
        c.spoil(*mGame, *other);
        // A step back that does not end shows up here as a test that hangs, not as a failed check.
        for (int frame = 0; frame < 3; ++frame) {
            ball->move(0.01f);
            other->move(0.01f);
        }
        // The frame ended; a ball whose position is still a number is where
        // a ball may be.
        for (const CBall* b : {ball, other}) {
            if (!std::isfinite(b->x) || !std::isfinite(b->y)) {
                EXPECT_FALSE(c.staysInField);
                continue;
            }
            EXPECT_FALSE(InsideBox(*b, *brick)) << b->x << ", " << b->y;
            // Borders 0, 1 and 2 are the left, top and right walls. Only the centre is compared,
            // and nothing is asked of the bottom, where a ball may fall out.
            EXPECT_TRUE(b->x >= FieldBorders[0] && b->x <= FieldBorders[2]) << b->x;
            EXPECT_LE(b->y, FieldBorders[1]);
        }
    }
}

// ---- Plasma and fire ----

TEST_F(BallCollisionTest, PlasmaBallStrikesWithoutBouncingAndKeepsItsLine) {
    RecordingBrick* brick = placeBrick(50.0f, 50.0f);
    auto* ball = placeBall<CPlasmaBall>(50.0f, 47.4f, 2.0f, 1);  // 0.1 into the bottom face
    const float intercept = ball->intercept;
    ball->hitBricks(mGame->bricks);
    ASSERT_EQ(brick->hits.size(), 1u);
    EXPECT_EQ(brick->hits[0].kind, BALL_PLASMA);
    // The plasma ball names no side, as it does not bounce. For the same reason there is no
    // pending bounce and there are no sparks below.
    EXPECT_EQ(brick->hits[0].side, SIDE_NONE);
    EXPECT_FLOAT_EQ(ball->slope, 2.0f);
    EXPECT_EQ(ball->direction, 1);
    EXPECT_FLOAT_EQ(ball->intercept, intercept);
    EXPECT_FALSE(InsideBox(*ball, *brick));  // only stepped back out of it
    EXPECT_EQ(ball->pendingSide, -1);
    EXPECT_TRUE(mGame->particleSystems.empty());
}

TEST_F(BallCollisionTest, PlasmaBallMeetsTheBrickItDestroyedAtEveryStepUntilThePurge) {
    RecordingBrick* brick = placeBrick(50.0f, 50.0f);
    auto* ball = placeBall<CPlasmaBall>(50.0f, 46.9f, 10.0f, 1);
    const float intercept = ball->intercept;
    // Each step of 0.5 climbs almost 0.5 and brings the rim back to the face, after which the ball
    // is put about 0.4 or more below it again. A dead brick stays in the list until the purge,
    // hence one more hit at each step.
    flyExactly(*ball, 1.5f);  // three steps, each into the brick's bottom face
    EXPECT_EQ(brick->hits.size(), 3u);
    EXPECT_TRUE(brick->dead);
    EXPECT_FLOAT_EQ(ball->intercept, intercept);
    EXPECT_LT(ball->y, 48.5f - 1.2f);

    // The purge takes the brick out of play without freeing it, so its hits can still be read
    // below.
    mGame->removeDeadObjects();
    for (int frame = 0; frame < 4; ++frame) ball->move(1.0f);
    EXPECT_EQ(brick->hits.size(), 3u);
    EXPECT_GT(ball->y, 50.0f);  // through the place where the brick stood
    EXPECT_FLOAT_EQ(ball->intercept, intercept);
}

TEST_F(BallCollisionTest, FireBallUsesOnlyTheFirstBrickAndBlastsAroundIt) {
    // The first is met on its bottom face, the second on its left face (as the
    // usual ball's pass above shows); the third stands outside the blast.
    RecordingBrick* first = placeBrick(50.0f, 50.0f);
    // With its left face at 51.3 it is also in reach of the ball's rim at 51.2. A usual ball would
    // strike it in the same pass.
    RecordingBrick* second = placeBrick(53.8f, 46.2f);
    RecordingBrick* far = placeBrick(60.0f, 50.0f);
    auto* ball = placeBall<CFireBall>(50.0f, 47.2f, 10.0f, 1);
    // Drops the sounds made so far, so that the list below holds those of this pass alone.
    TakeSounds();
    ball->hitBricks(mGame->bricks);

    ASSERT_EQ(first->hits.size(), 1u);
    EXPECT_EQ(first->hits[0].kind, BALL_FIRE);
    EXPECT_EQ(first->hits[0].side, SIDE_BOTTOM);
    EXPECT_TRUE(second->hits.empty());
    // Purged before the blast, the first is not caught by it again.
    EXPECT_EQ(first->fireHits, 0);
    // The purge parks the destroyed brick out at x 200, where the blast cannot reach it.
    EXPECT_EQ(first->x, 200.0f);
    // The second brick is missing here because it only counts the blast and does not die of it.
    EXPECT_EQ(mGame->destroyedTargets, (std::vector<CTarget*>{first}));
    EXPECT_EQ(second->fireHits, 1);
    EXPECT_EQ(far->fireHits, 0);
    EXPECT_EQ(mGame->effects.size(), 1u);
    EXPECT_EQ(TakeSounds(), (std::vector<std::string>{"explode.wav"}));
    // The first brick's bounce: down with the negated slope.
    EXPECT_FLOAT_EQ(ball->slope, -10.0f);
    EXPECT_EQ(ball->direction, 1);
}

// ---- Paddle ----

TEST_F(BallCollisionTest, PaddleBounceSlopeFollowsTheLandingPoint) {
    struct Case {
        float d;  // from the top part's x
        float slope;
        int32_t direction;
    };
    // The slope is 7.5 / d, held between -10 and 10: d 3 gives 2.5, and d 0.5 would give 15 but
    // gives 10. The cap begins at d 0.75. A landing right in the middle counts as left, which also
    // avoids dividing by zero. The direction takes the sign of d, so the ball climbs in every
    // case.
    const Case cases[] = {{3.0f, 2.5f, 1},      {-5.0f, -1.5f, -1},    {0.75f, 10.0f, 1},
                          {0.5f, 10.0f, 1},     {0.0f, -10.0f, -1},    {-0.5f, -10.0f, -1},
                          {-0.75f, -10.0f, -1}, {7.0f, 7.5f / 7.0f, 1}};
    DeviceComplex& paddle = MakePaddle(44.0f);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "d " << c.d);
        // One paddle serves all cases, so the recoil of the case before has to be cleared for the
        // check below to mean anything.
        paddle.recoilActive = 0;
        CBall* ball = placeBall(44.0f + c.d, 14.0f, -1.0f, 1);
        TakeSounds();
        ball->bounceOffDevice();
        EXPECT_FLOAT_EQ(ball->slope, c.slope);
        EXPECT_EQ(ball->direction, c.direction);
        EXPECT_NEAR(ball->intercept, 14.0f - c.slope * (44.0f + c.d), 1e-3f);
        EXPECT_EQ(paddle.recoilActive, 1);
        EXPECT_EQ(ball->held, 0);
        EXPECT_EQ(TakeSounds(), (std::vector<std::string>{"balldevice.wav"}));
    }
}

TEST_F(BallCollisionTest, PaddleMetFromBelowItsTopOnlyReflectsTheBall) {
    DeviceComplex& paddle = MakePaddle(44.0f);
    paddle.magnet = 1;
    // Slope -1 with direction -1 is a climb to the left. Only the slope changes sign, so the ball
    // goes on to the left but downwards, and the magnet does not take it.
    CBall* ball = placeBall(40.0f, 13.3f, -1.0f, -1);  // under the top level of 13.4
    TakeSounds();
    // A draw of 0 adds no drift to the reflection, so the slope comes out as exactly 1.
    SeedDraws({0});
    ball->bounceOffDevice();
    EXPECT_FLOAT_EQ(ball->slope, 1.0f);
    EXPECT_EQ(ball->direction, -1);
    EXPECT_EQ(ball->held, 0);
    EXPECT_EQ(paddle.recoilActive, 0);
    EXPECT_EQ(TakeSounds(), (std::vector<std::string>{"balldevicebottom.wav"}));
}

TEST_F(BallCollisionTest, MagnetHoldsTheBallAtOnceAndTheFlightStops) {
    DeviceComplex& paddle = MakePaddle(44.0f);
    paddle.magnet = 1;
    CBall* ball = placeBall(47.0f, 19.0f, 10.0f, -1);  // falling steeply onto the top
    TakeSounds();
    flyExactly(*ball, 3.0f);
    EXPECT_EQ(ball->held, 1);
    // The ball is stepped out of the paddle before it is held, so it does not rest in the outline.
    EXPECT_FALSE(ball->overlapsDevice());
    EXPECT_GT(ball->y, 13.4f);
    EXPECT_EQ(ball->direction, 1);
    // The slope for the later release is already set when the ball is caught, from the place where
    // it rests.
    EXPECT_NEAR(ball->slope, 7.5f / (ball->x - 44.0f), 1e-3f);
    EXPECT_EQ(TakeSounds(), (std::vector<std::string>{"balldevicemagnet.wav"}));
    const float x = ball->x;
    const float y = ball->y;
    // A held ball ignores its own move.
    ball->move(0.01f);
    EXPECT_EQ(ball->x, x);
    EXPECT_EQ(ball->y, y);
}

TEST_F(BallCollisionTest, BallFallingOntoThePaddleLeavesUpwardsInTheSameFrame) {
    MakePaddle(44.0f);
    // The same fall as in the magnet test. Without the magnet the ball bounces and is not held.
    CBall* ball = placeBall(47.0f, 19.0f, 10.0f, -1);
    flyExactly(*ball, 3.0f);
    EXPECT_EQ(ball->held, 0);
    EXPECT_EQ(ball->direction, 1);
    EXPECT_GT(ball->slope, 0.0f);  // up and to the right
    EXPECT_FALSE(ball->overlapsDevice());
    EXPECT_GT(ball->y, 16.0f);
}

TEST_F(BallCollisionTest, PaddleContactFollowsTheOutlineOfItsEllipse) {
    struct Case {
        const char* name;
        float x, y;
        bool touches;
    };
    // The outline: centre (44, 11.9), half axes 7.3 and 5.
    const Case cases[] = {
        {"rim across the top", 46.0f, 17.2f, true},
        {"rim above the top", 46.0f, 18.2f, false},
        {"rim across the right end", 51.9f, 11.9f, true},
        {"beyond the right end", 52.6f, 11.9f, false},
        {"wholly inside the outline", 44.0f, 11.9f, false},
    };
    MakePaddle(44.0f);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CBall* ball = placeBall(c.x, c.y, 1.0f, 1);
        EXPECT_EQ(ball->overlapsDevice(), c.touches);
    }
    // The rim reaches x 53.1, past the normal end at 51.3 but within the wide one at 44 + 9.85 =
    // 53.85.
    CBall* beyondNormal = placeBall(54.3f, 11.9f, 1.0f, 1);
    EXPECT_FALSE(beyondNormal->overlapsDevice());
    // Nothing but the width is changed, so the outline has to be worked out from it at each test.
    mGame->device->width = DeviceComplex::kBigWidth;  // half width 9.85
    EXPECT_TRUE(beyondNormal->overlapsDevice());
}

TEST_F(BallCollisionTest, NoPaddleNoContact) {
    CBall* ball = placeBall(44.0f, 14.0f, 1.0f, 1);
    // No paddle has been made here. Both calls must cope with that and leave the ball as it is.
    EXPECT_FALSE(ball->stepOutOfDevice());
    ball->bounceOffDevice();
    EXPECT_FLOAT_EQ(ball->slope, 1.0f);
    EXPECT_EQ(ball->y, 14.0f);
}

TEST_F(BallCollisionTest, WhileABallIsHeldTheOthersStepOneStepFurtherOffThePaddle) {
    struct Case {
        const char* name;
        float x, y, slope;
        int32_t direction;
    };
    // The two cases at the right end lie on either side of 13.4, the top level below which a ball
    // is only reflected.
    const Case cases[] = {
        {"falling onto the top", 46.0f, 17.2f, 2.0f, -1},
        {"falling against the right end", 51.5f, 13.6f, 0.5f, -1},
        {"falling against the right end below its top", 51.5f, 12.5f, 0.5f, -1},
    };
    DeviceComplex& paddle = MakePaddle(44.0f);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CBall* alone = placeBall(c.x, c.y, c.slope, c.direction);
        // Both runs get the same draws, so the held ball is the only difference between them.
        SeedDraws({1, 1, 1, 1, 1, 1, 1, 1});
        ASSERT_TRUE(alone->stepOutOfDevice());
        CBall* resting = placeBall(paddle.top->x, 20.0f, 1.0f, 1);
        resting->held = 1;
        CBall* beside = placeBall(c.x, c.y, c.slope, c.direction);
        SeedDraws({1, 1, 1, 1, 1, 1, 1, 1});
        ASSERT_TRUE(beside->stepOutOfDevice());
        // The resting ball stays in the game for the next case, whose first run must find no held
        // ball.
        resting->held = 0;

        EXPECT_FALSE(alone->overlapsDevice());
        EXPECT_FALSE(beside->overlapsDevice());
        // The extra step is 0.2 long. Its length is measured, as its direction differs from case
        // to case.
        EXPECT_NEAR(std::hypot(beside->x - alone->x, beside->y - alone->y), 0.2f, 1e-3f);
        EXPECT_FLOAT_EQ(beside->slope, alone->slope);
    }
}

// ---- Robots ----

TEST_F(BallCollisionTest, RobotIsTouchedWhereTheBallsFacingQuarterCrossesItsEllipse) {
    struct Case {
        const char* name;
        float x, y;
        bool touches;
    };
    // The ellipse: centre (50, 50), half axes 6 and 4, whatever the robot's size.
    const Case cases[] = {
        {"above, rim across", 50.0f, 55.0f, true},       {"above, rim off", 50.0f, 55.3f, false},
        {"below, rim across", 50.0f, 45.0f, true},       {"right, rim across", 56.5f, 50.0f, true},
        {"right, rim off", 57.4f, 50.0f, false},         {"left, rim across", 43.5f, 50.0f, true},
        {"upper right, rim across", 53.0f, 54.5f, true}, {"wholly inside", 50.0f, 50.5f, false},
        {"more than 10 away", 60.5f, 50.0f, false},
    };
    const RecordingRobot* robot = placeRobot(50.0f, 50.0f);
    // Stands on the same spot with a larger size and must give the same answers throughout.
    const RecordingRobot* big = placeRobot(50.0f, 50.0f, 24.0f, 20.0f);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CBall* ball = placeBall(c.x, c.y, 1.0f, 1);
        EXPECT_EQ(ball->hitTest(robot), c.touches);
        EXPECT_EQ(ball->hitTest(big), c.touches);
    }
}

TEST_F(BallCollisionTest, RobotStrikeDependsOnTheBallsKind) {
    struct Case {
        const char* name;
        // A function and not a ball, because the ball can only be placed once its case has cleared
        // the board.
        std::function<CBall*()> make;
        std::vector<std::string> calls;
        std::vector<int32_t> kinds;
        bool bounces;
    };
    // The usual ball calls damage directly, so no ballHit is recorded for it and its list of kinds
    // is empty. The other two report their kind through ballHit.
    const Case cases[] = {
        {"usual",
         [&] { return placeBall<CBall>(53.0f, 54.5f, 1.0f, -1); },
         {"damage", "sound"},
         {},
         true},
        {"fire",
         [&] { return placeBall<CFireBall>(53.0f, 54.5f, 1.0f, -1); },
         {"ballHit", "sound"},
         {BALL_FIRE},
         true},
        {"plasma",
         [&] { return placeBall<CPlasmaBall>(53.0f, 54.5f, 1.0f, -1); },
         {"ballHit", "sound"},
         {BALL_PLASMA},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        mGame->clear();
        RecordingRobot* robot = placeRobot(50.0f, 50.0f);
        // Also within the ball's reach and even nearer to it than the first robot, so the order of
        // the list decides and not the distance.
        RecordingRobot* behind = placeRobot(51.0f, 50.0f);
        CBall* ball = c.make();
        const float intercept = ball->intercept;
        ball->hitRobots(mGame->robots);
        EXPECT_EQ(robot->calls, c.calls);
        EXPECT_TRUE(behind->calls.empty()) << "one robot a step";
        std::vector<int32_t> kinds;
        for (const Hit& hit : robot->hits) {
            kinds.push_back(hit.kind);
            EXPECT_EQ(hit.side, SIDE_NONE);
            EXPECT_EQ(hit.slope, 0.0f);
        }
        EXPECT_EQ(kinds, c.kinds);
        EXPECT_FALSE(ball->hitTest(robot));  // stepped back out of it
        if (c.bounces) {
            // Above and right of the robot: up and to the right.
            EXPECT_NEAR(ball->slope, 5.0f / (ball->x - 50.0f), 1e-4f);
            EXPECT_EQ(ball->direction, 1);
        } else {
            EXPECT_FLOAT_EQ(ball->slope, 1.0f);
            EXPECT_EQ(ball->direction, -1);
            EXPECT_FLOAT_EQ(ball->intercept, intercept);
        }
        expectOnItsLine(*ball);
    }
}

TEST_F(BallCollisionTest, BallLeavesARobotAwayFromItsCentre) {
    struct Case {
        const char* name;
        float x, y, slope;
        int32_t direction;
        float slopeAfter;
        int32_t directionAfter;
    };
    // Within half a unit of the centre the steepest slope; further out the
    // slope 5 / d of the point where the ball stands once stepped back out.
    const Case cases[] = {
        {"above, just right of the centre", 50.3f, 55.0f, -10.0f, 1, 10.0f, 1},
        {"above, just left of the centre", 49.7f, 55.0f, 10.0f, -1, -10.0f, -1},
        {"below, just right of the centre", 50.3f, 45.0f, 10.0f, 1, -10.0f, 1},
        {"below and left", 48.0f, 45.3f, 10.0f, 1, kUnchecked, -1},
        {"above and right", 53.0f, 54.5f, 1.0f, -1, kUnchecked, 1},
    };
    placeRobot(50.0f, 50.0f);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CBall* ball = placeBall(c.x, c.y, c.slope, c.direction);
        // Makes sure the start really is a contact; otherwise the checks below would judge a ball
        // that was never struck.
        ASSERT_TRUE(ball->hitTest(mGame->robots[0]));
        ball->hitRobots(mGame->robots);
        // Taken from the ball's place after the strike. Stepping back does not carry any of these
        // balls across the robot's middle, so it still tells the side they came from.
        const float above = ball->y < 50.0f ? -1.0f : 1.0f;
        const float expected =
            std::isnan(c.slopeAfter) ? above * 5.0f / (ball->x - 50.0f) : c.slopeAfter;
        EXPECT_NEAR(ball->slope, expected, 1e-4f);
        EXPECT_EQ(ball->direction, c.directionAfter);
    }
}

}  // namespace
