// What a board object does unless it says otherwise.
#include "game/objects/Entity.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Supplies nothing but an empty draw, so the behaviour tested is CEntity's own.
class Plain : public CEntity {
public:
    void draw(int32_t) override {}
};

TEST(EntityTest, NewEntityIsZeroedOnTheDrawLayerMinusOne) {
    Plain entity;
    EXPECT_EQ(entity.period, 0.0f);
    EXPECT_EQ(entity.accumulator, 0.0f);
    EXPECT_EQ(entity.x, 0.0f);
    EXPECT_EQ(entity.y, 0.0f);
    EXPECT_EQ(entity.z, 0.0f);
    EXPECT_EQ(entity.dead, 0);
    EXPECT_EQ(entity.layer, -1);
}

// The frames at which a tick falls due, counted from 1, and the time left over
// after each of them.
struct TickRun {
    std::vector<int> ticks;
    std::vector<float> leftAfterTicks;
};

// Each run starts from a new entity with nothing gathered. The time left over is read only after a
// frame that ticked, so both vectors have the same length.
TickRun RunFrames(float period, const std::vector<float>& frames) {
    Plain entity;
    entity.period = period;
    TickRun run;
    for (size_t i = 0; i < frames.size(); ++i) {
        if (entity.gatherTime(frames[i])) {
            run.ticks.push_back(static_cast<int>(i) + 1);
            run.leftAfterTicks.push_back(entity.accumulator);
        }
    }
    return run;
}

// Four frames gather 0.12, which ticks and leaves 0.02; three more bring 0.11, which ticks at
// frame 7 and leaves 0.01.
TEST(EntityTest, TicksWhenAPeriodHasGatheredAndKeepsTheRest) {
    TickRun run = RunFrames(0.1f, std::vector<float>(7, 0.03f));
    EXPECT_EQ(run.ticks, (std::vector<int>{4, 7}));
    ASSERT_EQ(run.leftAfterTicks.size(), 2u);
    EXPECT_NEAR(run.leftAfterTicks[0], 0.02f, 1e-6f);
    EXPECT_NEAR(run.leftAfterTicks[1], 0.01f, 1e-6f);
}

// 0.35 - 0.1 leaves 0.25, more than a whole period, so the rest is set to zero. Had it been kept,
// the short second frame would have ticked too.
TEST(EntityTest, LongFrameTicksOnceAndDropsTheBacklog) {
    TickRun run = RunFrames(0.1f, {0.35f, 0.01f});
    EXPECT_EQ(run.ticks, (std::vector<int>{1}));
    ASSERT_EQ(run.leftAfterTicks.size(), 1u);
    EXPECT_EQ(run.leftAfterTicks[0], 0.0f);
}

TEST(EntityTest, BacklogOfExactlyOnePeriodIsKept) {
    // 0.25 - 0.125 leaves 0.125, not above the period: it stays for next frame.
    TickRun run = RunFrames(0.125f, {0.25f, 0.0f});
    // The second frame adds no time and still ticks, so gathering exactly one period is enough.
    // These values are exact in binary, which allows comparing without a tolerance.
    EXPECT_EQ(run.ticks, (std::vector<int>{1, 2}));
    EXPECT_EQ(run.leftAfterTicks, (std::vector<float>{0.125f, 0.0f}));
}

// With no period, whatever a frame gathers is above it, so the rest is dropped after each tick and
// nothing builds up.
TEST(EntityTest, PeriodZeroTicksEveryFrame) {
    TickRun run = RunFrames(0.0f, {0.01f, 0.02f, 0.5f});
    EXPECT_EQ(run.ticks, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(run.leftAfterTicks, (std::vector<float>{0.0f, 0.0f, 0.0f}));
}

}  // namespace
