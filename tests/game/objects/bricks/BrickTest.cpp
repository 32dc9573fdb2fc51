// What every brick shares: its box, the wobble and the run between two points,
// the blast fuse, the answers to hits and the count of bricks left.
#include "game/objects/bricks/Brick.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "game/objects/HitSide.h"
#include "game/objects/balls/BallKind.h"
#include "game/objects/bricks/BrickTestBoard.h"
#include "game/objects/particles/Flame.h"

namespace {

using brick_test::BrickBoard;
using Strings = std::vector<std::string>;

class BrickTest : public BrickBoard {
protected:
    // The last constructor argument is 1, so these bricks count in BricksLeft. A brick that must
    // not count has to be made directly with 0.
    CBrick* Brick(float x, float y, int32_t hitPoints = 1) {
        return Place(new CBrick(x, y, 65.0f, hitPoints, 1));
    }
    // Sets the motion up by hand, with the brick standing at its starting end. The speed is a
    // distance per tick, not per second: 3.0 moves the brick 3 units in one tick of 0.02.
    CBrick* MovingBrick(BrickPoint from, BrickPoint to, float speed) {
        CBrick* brick = Brick(from.x, from.y);
        brick->moving = 1;
        brick->period = 0.02f;
        brick->motionSpeed = speed;
        brick->motionFrom = from;
        brick->motionTo = to;
        return brick;
    }
};

TEST_F(BrickTest, NewBrickStandsWithItsBoxAndHitPoints) {
    CBrick* brick = Place(new CBrick(30.0f, 60.0f, 65.0f, 2, 1));
    EXPECT_FLOAT_EQ(brick->period, 0.1f);
    EXPECT_EQ(brick->x, 30.0f);
    EXPECT_EQ(brick->y, 60.0f);
    EXPECT_EQ(brick->z, 65.0f);
    EXPECT_EQ(brick->hitPoints, 2);
    EXPECT_EQ(brick->fuseLit, 0);
    EXPECT_EQ(brick->fuseTime, 0.0f);
    EXPECT_EQ(brick->halfWidth, 2.5f);
    EXPECT_EQ(brick->halfHeightUp, 1.5f);
    EXPECT_EQ(brick->halfHeightDown, 1.5f);
    EXPECT_EQ(brick->moving, 0);
    EXPECT_EQ(brick->motionSpeed, 0.0f);
    EXPECT_TRUE(brick->modelName.empty());
    EXPECT_EQ(brick->texture, nullptr);
    EXPECT_EQ(brick->dead, 0);
    EXPECT_GE(brick->wobbleIndex, 0);
    EXPECT_LT(brick->wobbleIndex, CBrick::kWobbleSteps);

    // The entries are steps added to the position, not places. They add up to zero on both axes,
    // which is what brings the brick back after eight ticks.
    const float offsets[CBrick::kWobbleSteps][2] = {{-0.05f, 0}, {-0.05f, 0}, {0, 0.05f},
                                                    {0, 0.05f},  {0.05f, 0},  {0.05f, 0},
                                                    {0, -0.05f}, {0, -0.05f}};
    // Checked with an assertion because the loop below indexes the list.
    ASSERT_EQ(brick->wobble.size(), 8u);
    for (int i = 0; i < CBrick::kWobbleSteps; ++i) {
        EXPECT_EQ(brick->wobble[i].x, offsets[i][0]) << "step " << i;
        EXPECT_EQ(brick->wobble[i].y, offsets[i][1]) << "step " << i;
        EXPECT_EQ(brick->wobble[i].z, 0.0f) << "step " << i;
    }
}

// Seeding twice with the same number replays the draws. The comparison holds only if a new brick
// makes exactly one draw, with the range 0 to 7; a further draw in the constructor would shift the
// second brick's start.
TEST_F(BrickTest, WobbleStartsAtARandomStepOfItsOwn) {
    std::srand(11);
    int first = RandomInt(0, 7);
    int second = RandomInt(0, 7);
    std::srand(11);
    EXPECT_EQ(Brick(10, 10)->wobbleIndex, first);
    EXPECT_EQ(Brick(20, 10)->wobbleIndex, second);

    std::set<int> starts;
    // These bricks are temporaries made with a count flag of 0, so they leave BricksLeft alone.
    // With 200 draws over eight values, missing one of them is practically impossible.
    for (int i = 0; i < 200; ++i) starts.insert(CBrick(0, 0, 0, 1, 0).wobbleIndex);
    EXPECT_EQ(starts, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7}));
}

// The tick numbers are totals, so the inner loop only runs the ticks still lacking. Two steps
// left, two up, two right and two down end at the start after tick 8; tick 9 begins the next
// round, which leaves the index at 1.
TEST_F(BrickTest, WobbleWalksASquareAndComesBack) {
    CBrick* brick = Brick(30.0f, 60.0f);
    // Replaces the random start, without which the path could not be predicted.
    brick->wobbleIndex = 0;
    const struct {
        int ticks;  // in all
        float x;
        float y;
    } path[] = {{1, 29.95f, 60.0f}, {2, 29.9f, 60.0f}, {4, 29.9f, 60.1f},
                {6, 30.0f, 60.1f},  {8, 30.0f, 60.0f}, {9, 29.95f, 60.0f}};
    int done = 0;
    for (const auto& point : path) {
        for (; done < point.ticks; ++done) brick->tick(0.1f);
        EXPECT_NEAR(brick->x, point.x, 1e-4) << "after " << point.ticks << " ticks";
        EXPECT_NEAR(brick->y, point.y, 1e-4) << "after " << point.ticks << " ticks";
    }
    EXPECT_EQ(brick->wobbleIndex, 1);
}

TEST_F(BrickTest, WobbleFromTheLastStepWrapsToTheFirst) {
    CBrick* brick = Brick(30.0f, 60.0f);
    // The last step is 0.05 down, hence 59.95, and the index must go on to 0 rather than to 8,
    // which would be outside the list.
    brick->wobbleIndex = 7;
    brick->tick(0.1f);
    EXPECT_FLOAT_EQ(brick->y, 59.95f);
    EXPECT_EQ(brick->wobbleIndex, 0);
}

// The brick never stops for a short last step. From 16 a step leads to 19, and as the 1 unit left
// is no more than a step, it is put on 20 at once and turns. On the way back 14 leads to 11 and so
// to 10. After two turns the ends are back in their first order.
TEST_F(BrickTest, MovingBrickRunsToEachEndAndTurns) {
    CBrick* brick = MovingBrick({10, 50, 65}, {20, 50, 65}, 3.0f);
    int wobbleStart = brick->wobbleIndex;
    const float xs[] = {13, 16, 20, 17, 14, 10, 13};
    for (float expected : xs) {
        brick->tick(0.02f);
        EXPECT_FLOAT_EQ(brick->x, expected);
        EXPECT_EQ(brick->y, 50.0f);
    }
    EXPECT_EQ(brick->motionFrom.x, 10.0f);
    EXPECT_EQ(brick->motionTo.x, 20.0f);
    EXPECT_EQ(brick->wobbleIndex, wobbleStart) << "a moving brick never wobbles";
}

// The way is 3 across and 4 up, so 5 long, and a step of 2 is 1.2 across and 1.6 up. The depth
// difference of 5 has no part in that length, or the steps would be shorter. Turning swaps the two
// ends whole, depth included.
TEST_F(BrickTest, MovingBrickRunsAlongASlantAndSwapsAllThreeCoordinates) {
    CBrick* brick = MovingBrick({10, 50, 65}, {13, 54, 60}, 2.0f);
    brick->tick(0.02f);
    EXPECT_FLOAT_EQ(brick->x, 11.2f);
    EXPECT_FLOAT_EQ(brick->y, 51.6f);
    brick->tick(0.02f);  // 0.6 and 0.8 short: no more than a step
    EXPECT_EQ(brick->x, 13.0f);
    EXPECT_EQ(brick->y, 54.0f);
    EXPECT_EQ(brick->motionTo.z, 65.0f);
    EXPECT_EQ(brick->motionFrom.z, 60.0f);
    EXPECT_EQ(brick->z, 65.0f) << "the depth is carried, never applied";
    brick->tick(0.02f);
    EXPECT_FLOAT_EQ(brick->x, 11.8f);
    EXPECT_FLOAT_EQ(brick->y, 52.4f);
}

// The way between the ends has length 0 here, so a direction cannot be had by dividing by it. The
// brick must stay where it is; a NaN in its position would fail these comparisons.
TEST_F(BrickTest, MovingBrickWhoseEndsCoincideStands) {
    CBrick* brick = MovingBrick({10, 50, 65}, {10, 50, 65}, 3.0f);
    for (int i = 0; i < 3; ++i) brick->tick(0.02f);
    EXPECT_EQ(brick->x, 10.0f);
    EXPECT_EQ(brick->y, 50.0f);
}

struct FuseCase {
    bool moving;
    int ticksToDestroy;
};

// The still brick has a period of 0.1: one tick brings the fuse to 0, one takes it below, and the
// third destroys. The moving brick has a period of 0.02, so it needs five ticks to 0, a sixth
// below it and a seventh to be destroyed.
TEST_F(BrickTest, LitFuseBurnsDownByThePeriodAndDestroysTheBrick) {
    for (FuseCase c : {FuseCase{false, 3}, FuseCase{true, 7}}) {
        SCOPED_TRACE(c.moving ? "moving" : "still");
        CBrick* brick = c.moving ? MovingBrick({10, 50, 65}, {20, 50, 65}, 0.1f) : Brick(10, 50);
        brick->fuseLit = 1;
        brick->fuseTime = 0.1f;
        int scoreBefore = mGame->score;
        // Empties the list of flames left by the pass before, so that exactly one is counted
        // below.
        TakeFlames();
        for (int tick = 1; tick < c.ticksToDestroy; ++tick) {
            brick->tick(brick->period);
            EXPECT_EQ(brick->dead, 0) << "tick " << tick;
        }
        brick->tick(brick->period);
        EXPECT_EQ(brick->dead, 1);
        EXPECT_EQ(brick->fuseTime, -1.0f);
        EXPECT_EQ(mGame->score, scoreBefore + 5);
        EXPECT_EQ(TakeFlames(), 1u);
        EXPECT_TRUE(TakeSounds().empty());
    }
}

// A time below 0 would destroy a lit brick. Unlit, it neither destroys nor burns down further.
TEST_F(BrickTest, UnlitFuseDoesNothing) {
    CBrick* brick = Brick(10, 50);
    brick->fuseTime = -0.5f;
    for (int i = 0; i < 5; ++i) brick->tick(0.1f);
    EXPECT_EQ(brick->dead, 0);
    EXPECT_EQ(brick->fuseTime, -0.5f);
}

TEST_F(BrickTest, DestroyLeavesAFlameAtTheBrickAndScoresFive) {
    CBrick* brick = Brick(42.0f, 33.0f);
    mGame->score = 100;
    brick->destroy();
    EXPECT_EQ(brick->dead, 1);
    EXPECT_EQ(mGame->score, 105);
    // The size and the cast are asserted because the lines after them index the list and follow
    // the pointer.
    ASSERT_EQ(mGame->particleSystems.size(), 1u);
    auto* flame = dynamic_cast<CFlame*>(mGame->particleSystems[0]);
    ASSERT_NE(flame, nullptr);
    EXPECT_EQ(flame->originX, 42.0f);
    EXPECT_EQ(flame->originY, 33.0f);
    EXPECT_EQ(flame->originZ, 65.0f);
    EXPECT_TRUE(TakeSounds().empty()) << "destroy plays nothing of its own";
}

// Vanishing, a blast hit and destroy each destroy a brick: it scores and burns.
TEST_F(BrickTest, VanishFireHitAndDestroyEachScoreAndBurn) {
    Brick(42.0f, 33.0f)->vanish();
    Brick(48.0f, 33.0f)->fireHit();
    Brick(54.0f, 33.0f)->destroy();
    EXPECT_EQ(mGame->score, 15);
    EXPECT_EQ(TakeFlames(), 3u);
}

// A hit that leaves hit points gives no score and no flame, only the sound and the negated slope.
// The last hit still returns its slope, 2 for -2, so the ball bounces off the brick it has just
// destroyed.
TEST_F(BrickTest, UsualHitCostsOneHitPointAndTheLastDestroys) {
    CBrick* brick = Brick(30.0f, 60.0f, 2);
    brick->wobbleIndex = 0;
    EXPECT_EQ(brick->ballHit(BALL_USUAL, SIDE_TOP, 0.5f), -0.5f);
    EXPECT_EQ(brick->hitPoints, 1);
    EXPECT_EQ(brick->dead, 0);
    EXPECT_EQ(brick->x, 30.0f);
    EXPECT_EQ(mGame->score, 0);
    EXPECT_EQ(TakeFlames(), 0u);
    EXPECT_EQ(TakeSounds(), Strings{"ballrect.wav"});

    EXPECT_EQ(brick->ballHit(BALL_USUAL, SIDE_BOTTOM, -2.0f), 2.0f);
    EXPECT_EQ(brick->dead, 1);
    EXPECT_EQ(mGame->score, 5);
    EXPECT_EQ(TakeFlames(), 1u);
    EXPECT_EQ(TakeSounds(), Strings{"ballrect.wav"});
}

// One hit is enough even for 5 hit points, and it brings the same 5 points, one flame and one
// sound as the end of a brick with 1.
TEST_F(BrickTest, FireAndPlasmaHitsDestroyWhateverTheHitPoints) {
    for (int32_t kind : {BALL_FIRE, BALL_PLASMA}) {
        for (int32_t hitPoints : {1, 2, 5}) {
            SCOPED_TRACE(testing::Message() << "kind " << kind << ", " << hitPoints << " hp");
            CBrick* brick = Brick(30.0f, 60.0f, hitPoints);
            int scoreBefore = mGame->score;
            brick->ballHit(kind, SIDE_NONE, 1.0f);
            EXPECT_EQ(brick->dead, 1);
            EXPECT_EQ(mGame->score, scoreBefore + 5);
            EXPECT_EQ(TakeFlames(), 1u);
            EXPECT_EQ(TakeSounds(), Strings{"ballrect.wav"});
        }
    }
}

TEST_F(BrickTest, EverySideBouncesTheSlopeBack) {
    for (int32_t side : {SIDE_NONE, SIDE_TOP, SIDE_BOTTOM, SIDE_LEFT, SIDE_RIGHT}) {
        // With 100 hit points the brick survives the hit, so the answer is that of a standing
        // brick.
        CBrick* brick = Brick(30.0f, 60.0f, 100);
        EXPECT_EQ(brick->ballHit(BALL_USUAL, side, 0.75f), -0.75f) << "side " << side;
    }
}

// The ball's sound belongs to ballHit. Losing hit points through damage, down to the last one,
// stays silent.
TEST_F(BrickTest, DamageAloneMakesNoSound) {
    CBrick* brick = Brick(30.0f, 60.0f, 2);
    brick->damage();
    brick->damage();
    EXPECT_EQ(brick->dead, 1);
    EXPECT_TRUE(TakeSounds().empty());
}

TEST_F(BrickTest, OnlyCountedBricksCountAndThePurgeTakesThemOff) {
    std::vector<CBrick*> level;
    for (int i = 0; i < 12; ++i)
        level.push_back(Brick(10.0f + 5.0f * static_cast<float>(i), 60.0f));
    // Made with a count flag of 0: it stands on the board, yet the level could be finished without
    // it.
    Place(new CBrick(10.0f, 40.0f, 65.0f, 1, 0));
    EXPECT_EQ(BricksLeft, 12);

    // Destroying only marks the bricks dead. They stay on the board and in the count until
    // removeDeadObjects runs.
    for (CBrick* brick : level) brick->destroy();
    EXPECT_EQ(BricksLeft, 12) << "bricks count off when purged, not when hit";
    mGame->removeDeadObjects();
    EXPECT_EQ(BricksLeft, 0);
    // The second purge meets the same dead bricks again and must not take them off once more,
    // which would bring the count below 0.
    mGame->removeDeadObjects();
    EXPECT_EQ(BricksLeft, 0) << "one purge counts a brick once";
    // The brick is read after the purge, so a purge has to leave the object in memory. It only
    // moves it to x 200.
    EXPECT_EQ(level[0]->x, 200.0f);
}

// The two bricks are alive when the board is cleared, so the count is reset without any of them
// being destroyed, and no flames appear.
TEST_F(BrickTest, ClearSetsBricksLeftToZero) {
    Brick(10, 60);
    Brick(20, 60);
    ASSERT_EQ(BricksLeft, 2);
    mGame->clear();
    EXPECT_EQ(BricksLeft, 0);
    EXPECT_TRUE(mGame->particleSystems.empty());
}

}  // namespace
