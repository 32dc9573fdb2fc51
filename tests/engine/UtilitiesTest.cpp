// The engine's small services: random integers, the frame rate and segments that cross.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

#include "engine/FrameRate.h"
#include "engine/Geometry.h"
#include "engine/Random.h"
#include "platform/Clock.h"

// Checks random integers for range and even spread, the frame rate against a clock set by hand,
// and segment crossing against a table of cases. The random tests seed the generator first, so a
// given C library repeats the same draws. The frame rate test replaces the clock and must put the
// real one back.
TEST(RandomInt, ZeroToZeroIsAlwaysZero) {
    std::srand(1);
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(RandomInt(0, 0), 0);
}

TEST(RandomInt, OneToThreeIsUniformAndStaysInRange) {
    std::srand(12345);
    std::map<int, int> counts;
    const int draws = 60000;
    for (int i = 0; i < draws; ++i) ++counts[RandomInt(1, 3)];
    ASSERT_EQ(counts.size(), 3u) << "only 1, 2 and 3 may come out";
    for (int value = 1; value <= 3; ++value) {
        // Each value is expected 20000 times, give or take 1000.
        EXPECT_NEAR(counts[value], draws / 3, draws / 3 * 0.05) << value;
    }
}

TEST(RandomInt, ZeroBasedRangeReachesBothEnds) {
    std::srand(7);
    std::map<int, int> counts;
    for (int i = 0; i < 20000; ++i) ++counts[RandomInt(0, 9)];
    // A map keeps its keys sorted, so its first and last keys are the lowest and highest numbers
    // drawn.
    EXPECT_EQ(counts.begin()->first, 0);
    EXPECT_EQ(counts.rbegin()->first, 9);
    EXPECT_EQ(counts.size(), 10u);
}

namespace {

uint32_t fakeNow = 0;
uint32_t FakeClock() {
    return fakeNow;
}

}  // namespace

TEST(GetFPS, SamplesOnlyAfterMoreThanOneSecond) {
    Sexy::SetClockForTesting(FakeClock);
    fakeNow = 5000;
    // GetFPS keeps its count between calls, so 1 / 5 = 0.2 holds only if nothing in this process
    // has called it earlier.
    float first = GetFPS();  // counts 1 frame over 5 seconds since the start
    EXPECT_FLOAT_EQ(first, 0.2f);
    for (int i = 0; i < 59; ++i) {
        fakeNow += 10;
        EXPECT_FLOAT_EQ(GetFPS(), first) << "no new sample within a second";
    }
    fakeNow = 5999;  // just under a second: still no sample
    EXPECT_FLOAT_EQ(GetFPS(), first);
    fakeNow = 6010;
    // The frames since the last sample are 59 in the loop, one at 5999 and this one, 61 in all,
    // over 6010 - 5000 = 1010 ms.
    EXPECT_NEAR(GetFPS(), 61.0f / 1.01f, 0.01f);
    Sexy::SetClockForTesting(nullptr);
}

TEST(SegmentsIntersect, Cases) {
    struct Case {
        float x1, y1, x2, y2, x3, y3, x4, y4;
        bool crosses;
        const char* what;
    };
    // Touching at a point counts as crossing, but segments on one line do not, even where they
    // overlap: the collinear pair shares the stretch from (2,1) to (4,2) and still gives false. A
    // segment of zero length crosses nothing, even when its point lies on the other one.
    const Case cases[] = {
        {0, 0, 4, 2, 0, 2, 4, 0, true, "an X"},
        {0, 0, 4, 2, 4, 2, 6, 7, true, "meeting at an end point"},
        {0, 0, 4, 2, 2, 1, 5, 9, true, "one ends on the other"},
        {0, 0, 4, 2, 5, 3, 8, 9, false, "apart"},
        {0, 0, 4, 2, 0, 1, 4, 3, false, "parallel"},
        {0, 0, 4, 2, 2, 1, 6, 3, false, "collinear and overlapping"},
        {1, 1, 1, 1, 0, 2, 4, 0, false, "zero length first"},
        {0, 2, 4, 0, 1, 1, 1, 1, false, "zero length second"},
        {0, 0, 4, 0, 1, -1, 3, 5, true, "horizontal against a slanted one"},
        {2, -1, 2, 3, 0, 0, 4, 2, true, "vertical against a slanted one"},
        {0, 1, 4, 1, 2, -1, 2, 3, true, "horizontal across vertical"},
        {0, 1, 4, 1, 5, -1, 5, 3, false, "horizontal beside vertical"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SegmentsIntersect(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4), c.crosses)
            << c.what;
    }
}
