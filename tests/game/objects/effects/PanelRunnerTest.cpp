// The panel's runner bar.
#include "game/objects/effects/PanelRunner.h"

#include <gtest/gtest.h>

#include "game/objects/BoardFixture.h"
#include "platform/Image.h"
#include "support/TestImages.h"

namespace {

using Sexy::Graphics;
using Sexy::Rect;

// The top limit plus the margin, 0.288 + 0.0073 = 0.2953, to within single-precision rounding. It
// is compared exactly below, so the last digits matter.
constexpr float kTrackTop = 0.29529998f;

using PanelRunnerTest = board_test::BoardFixture;

TEST_F(PanelRunnerTest, IsMadeOnThePanelWithItsFixedValues) {
    CPanelRunner runner(0.0f);
    EXPECT_EQ(runner.x, 0.8985f);
    EXPECT_EQ(runner.z, 0.0f);
    EXPECT_EQ(runner.period, 0.03f);
    EXPECT_EQ(runner.frame, 0);
    EXPECT_EQ(runner.frameCount, 1);
    EXPECT_EQ(runner.imagePath, "Graphics\\beg.png");
    EXPECT_EQ(runner.size, 0.0052f);
    EXPECT_EQ(runner.margin, 0.0073f);
    EXPECT_EQ(runner.topLimit, 0.288f);
    EXPECT_EQ(runner.bottomLimit, 0.43f);
    EXPECT_EQ(runner.stripWidth, 0.1435f);
    EXPECT_EQ(runner.step, 0.001f);
    EXPECT_EQ(runner.touchesDevice(nullptr), 0);
}

TEST_F(PanelRunnerTest, StartsWhereTheRunnerBeforeStoodOrAtTheTop) {
    struct Case {
        float startY;
        float y;
    };
    // Starts up to and including 0.001 count as no earlier runner and give the top. Anything
    // larger is kept as it is, even 0.0011, which lies well above the track.
    const Case cases[] = {
        {0.0f, kTrackTop},  {0.0005f, kTrackTop}, {0.001f, kTrackTop},
        {0.0011f, 0.0011f}, {0.35f, 0.35f},       {-0.4f, kTrackTop},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CPanelRunner(c.startY).y, c.y) << "start " << c.startY;
    }
}

TEST_F(PanelRunnerTest, RunsDownFromTheTopAndTurnsPastEachEnd) {
    CPanelRunner runner(0.0f);
    runner.tick(0.03f);
    EXPECT_FLOAT_EQ(runner.y, kTrackTop + 0.001f);  // down: y grows
    EXPECT_GT(runner.step, 0.0f);

    int ticks = 1;
    // The cap only keeps a runner that never turns from hanging the test. From 0.2953 to 0.4227 is
    // 127.4 steps of 0.001, so the turn is due at tick 128, give or take one for summed rounding.
    while (runner.step > 0.0f && ticks < 1000) {
        runner.tick(0.03f);
        ++ticks;
    }
    // It turns in the tick that first takes it past 0.4227, not clamped.
    EXPECT_GT(runner.y, 0.4227f);
    EXPECT_LT(runner.y, 0.4227f + 0.0011f);
    EXPECT_NEAR(ticks, 128, 1);
    EXPECT_EQ(runner.step, -0.001f);

    float turnedAt = runner.y;
    runner.tick(0.03f);
    EXPECT_FLOAT_EQ(runner.y, turnedAt - 0.001f);
    // The tick count runs on from the way down, so the cap covers both legs, about 256 ticks.
    while (runner.step < 0.0f && ticks < 1000) {
        runner.tick(0.03f);
        ++ticks;
    }
    EXPECT_LT(runner.y, 0.2953f);
    EXPECT_GT(runner.y, 0.2953f - 0.0011f);  // one step, give or take rounding
    EXPECT_EQ(runner.step, 0.001f);
}

TEST_F(PanelRunnerTest, DrawsThePanelStripDownToTheBarThenTheBar) {
    ASSERT_TRUE(test_images::WriteJpg("Graphics/stats.jpg", 800, 600, 0xFF203040));
    ASSERT_TRUE(test_images::WritePng("Graphics/beg.png", 100, 10, 0xFFFFFFFF));
    CPanelRunner runner(0.35f);
    runner.draw(-1);
    // The order matters: the strip covers rows 172 to 208 and the bar starts at row 207, so a
    // strip drawn second would paint over the bar's upper edge.
    ASSERT_EQ(Calls().size(), 2u);

    // The second column of the panel image from the track's top (pixel 172.8)
    // down to the bar (210), drawn over the same pixels of the panel.
    const auto& strip = Calls()[0];
    EXPECT_EQ(strip.name, "DrawImagePart");
    EXPECT_EQ(strip.image, GetTexture("Graphics\\stats.jpg"));
    EXPECT_EQ(strip.src, Rect(312, 172, 132, 37));
    EXPECT_EQ(strip.dest, Rect(651, 172, 132, 37));
    EXPECT_FALSE(strip.colorize);

    // The whole bar image stretched to the strip's width and 1.5 x its size.
    const auto& bar = Calls()[1];
    // The width is 0.1435 of 800, or 114.8, cut to 114. The height is 1.5 x 0.0052 x 600, or 4.68,
    // cut to 4.
    EXPECT_EQ(bar.name, "DrawImageStretched");
    EXPECT_EQ(bar.image, GetTexture("Graphics\\beg.png"));
    EXPECT_EQ(bar.src, Rect(0, 0, 100, 10));
    EXPECT_EQ(bar.dest, Rect(660, 207, 114, 4));
    EXPECT_EQ(bar.drawMode, Graphics::DRAWMODE_NORMAL);
    EXPECT_FALSE(bar.colorize);
}

TEST_F(PanelRunnerTest, DrawsNothingWithoutItsImages) {
    // Neither image is written in this test, so both the strip and the bar must be skipped.
    CPanelRunner runner(0.35f);
    runner.draw(-1);
    EXPECT_TRUE(Calls().empty());
}

}  // namespace
