// The engine's drawing: the client size, the texture table and the draws that sprites become.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/GraphicsEngine.h"
#include "engine/Log.h"
#include "platform/Clock.h"
#include "platform/Diagnostics.h"
#include "platform/Image.h"
#include "platform/SexyAppBase.h"
#include "support/HeadlessApp.h"
#include "support/RecordingGraphics.h"
#include "support/TempFolder.h"
#include "support/TestImages.h"

namespace {

using Sexy::RecordingGraphics;
using Sexy::Rect;

// An 800 by 600 window (software renderer, headless) whose frames go into a
// recorder, as the board widget hands them to the engine.
class GraphicsEngineTest : public testing::Test {
protected:
    void SetUp() override {
        // The window has to be started before its handle is given to the engine. Both calls set up
        // state outside the fixture, so every test in this class begins with the recorder attached
        // to an 800 by 600 window.
        StartHeadless(mApp);
        SetGraphics(mApp.mHWnd, &mRecorder);
    }
    void TearDown() override {
        // The engine is a global that outlives the fixture, while mRecorder dies with it, so the
        // pointer is taken back here. Emptying the texture table also rearms the once-only line
        // about a missing image, and the tests below that count that line rely on starting from
        // zero.
        SetGraphics(0, nullptr);
        DeleteAllTexturesMIPMAP();
    }

    // This is a reference to the live list, not a snapshot: a later draw or Clear changes what it
    // shows.
    const std::vector<RecordingGraphics::Call>& Calls() const { return mRecorder.Calls(); }
    // The one call recorded since the last Clear.
    const RecordingGraphics::Call& OnlyCall() {
        // EXPECT only records a failure and carries on, so the empty case still needs something to
        // return. The static object gives the reference a target that outlives the call, and
        // front() is not reached on an empty list.
        EXPECT_EQ(Calls().size(), 1u);
        static RecordingGraphics::Call none;
        return Calls().empty() ? none : Calls().front();
    }
    // The file is read again at each call, so a string kept from an earlier call does not show
    // lines logged since.
    std::string Log() const { return ReadTextFile("app.log"); }

    Sexy::SexyAppBase mApp;
    RecordingGraphics mRecorder;
    // The pixel vector must hold width times height entries: 40 * 20 = 800.
    Sexy::Image mImage{40, 20, std::vector<uint32_t>(800, 0xFFFFFFFF)};
};

}  // namespace

TEST_F(GraphicsEngineTest, ClientSizeIsTheLogicalWindow) {
    int width = 0, height = 0;
    GetClientSize(width, height);
    EXPECT_EQ(width, 800);
    EXPECT_EQ(height, 600);
    // With window handle 0 both sizes become 0 although a recorder is attached, so the size comes
    // from the window and not from the Graphics.
    SetGraphics(0, &mRecorder);
    GetClientSize(width, height);
    EXPECT_EQ(width, 0);
    EXPECT_EQ(height, 0);
}

TEST_F(GraphicsEngineTest, StretchedSpriteCoversItsShareOfTheWindowCentredOnItsPoint) {
    // The size arguments are shares of the window: 0.25 * 800 = 200 and 0.1 * 600 = 60. The point
    // is the centre, so the left edge is 400 - 100 - 0.5 = 299.5, cut to 299, and the top is 450 -
    // 30 - 0.5 = 419.5, cut to 419.
    EXPECT_EQ(DrawSprite(&mImage, 0.5f, 0.75f, 0.25f, 0.1f, 0, 0, 1, 1, kNoTint, 0, 0), 0);
    const auto& call = OnlyCall();
    EXPECT_EQ(call.name, "DrawImageStretched");
    EXPECT_EQ(call.image, &mImage);
    EXPECT_EQ(call.dest, Rect(299, 419, 200, 60));
    EXPECT_EQ(call.src, Rect(0, 0, 40, 20));
    EXPECT_EQ(call.drawMode, 0);
    EXPECT_FALSE(call.colorize);
}

TEST_F(GraphicsEngineTest, DrawSpriteChoosesTheDrawByAngleNativeSizeAndSource) {
    // One row holds the arguments of a DrawSprite call and the single recorder call it should
    // become. Source corners are fractions of the image: on the 40 by 20 image, u from 0.5 to 1
    // and v from 0 to 0.5 select Rect(20, 0, 20, 10).
    struct Case {
        const char* what;
        float x, y, w, h, uLeft, vTop, uRight, vBottom;
        int flags;
        float angle;
        const char* name;  // nullptr: nothing drawn
        Rect dest, src;
    };
    // Flag 8 ignores w and h and uses the pixel size of the source, so half the image is centred
    // by its own 20 by 10 pixels. Stretched sprites are dropped when their centre leaves the range
    // 0 to 1, edges included, but native ones are still drawn at x = 1.5. Rounding goes towards
    // zero: on the left edge 0 - 40 - 0.5 = -40.5 becomes -40, where rounding down would give -41.
    const Case cases[] = {
        // trunc(x*W - iw/2 - 0.5), trunc(y*H - ih/2 - 0.5)
        {"native whole image", 0.5f, 0.5f, 0, 0, 0, 0, 1, 1, 8, 0, "DrawImage",
         Rect(379, 289, 40, 20), Rect(0, 0, 40, 20)},
        {"native part", 0.5f, 0.5f, 0, 0, 0.5f, 0, 1, 0.5f, 8, 0, "DrawImagePart",
         Rect(389, 294, 20, 10), Rect(20, 0, 20, 10)},
        {"rotated", 0.5f, 0.5f, 0, 0, 0, 0, 1, 1, 9, 0.5f, "DrawImageRotated",
         Rect(379, 289, 40, 20), Rect(0, 0, 40, 20)},
        {"stretched part", 0.25f, 0.5f, 0.1f, 0.1f, 0, 0.5f, 0.5f, 1, 0, 0, "DrawImageStretched",
         Rect(159, 269, 80, 60), Rect(0, 10, 20, 10)},
        {"centre right of the window", 1.01f, 0.5f, 0.1f, 0.1f, 0, 0, 1, 1, 0, 0, nullptr, {}, {}},
        {"centre left of the window", -0.01f, 0.5f, 0.1f, 0.1f, 0, 0, 1, 1, 0, 0, nullptr, {}, {}},
        {"centre below the window", 0.5f, 1.01f, 0.1f, 0.1f, 0, 0, 1, 1, 0, 0, nullptr, {}, {}},
        {"centre above the window", 0.5f, -0.01f, 0.1f, 0.1f, 0, 0, 1, 1, 0, 0, nullptr, {}, {}},
        {"centre on the right edge", 1.0f, 1.0f, 0.1f, 0.1f, 0, 0, 1, 1, 0, 0, "DrawImageStretched",
         Rect(759, 569, 80, 60), Rect(0, 0, 40, 20)},
        {"centre on the left edge", 0.0f, 0.0f, 0.1f, 0.1f, 0, 0, 1, 1, 0, 0, "DrawImageStretched",
         Rect(-40, -30, 80, 60), Rect(0, 0, 40, 20)},
        {"native size outside the window", 1.5f, 0.5f, 0, 0, 0, 0, 1, 1, 8, 0, "DrawImage",
         Rect(1179, 289, 40, 20), Rect(0, 0, 40, 20)},
    };
    for (const Case& c : cases) {
        mRecorder.Clear();
        // The result is 0 for a sprite that is dropped outside the window as well, so callers
        // cannot use it to learn whether anything was drawn.
        EXPECT_EQ(DrawSprite(&mImage, c.x, c.y, c.w, c.h, c.uLeft, c.vTop, c.uRight, c.vBottom,
                             kNoTint, c.flags, c.angle),
                  0)
            << c.what;
        if (!c.name) {
            EXPECT_TRUE(Calls().empty()) << c.what;
        } else {
            // ASSERT is needed here because the following lines index the first call; with an
            // empty list they would read past its end.
            ASSERT_EQ(Calls().size(), 1u) << c.what;
            EXPECT_EQ(Calls()[0].name, c.name) << c.what;
            EXPECT_EQ(Calls()[0].dest, c.dest) << c.what << ": " << Calls()[0].Describe();
            EXPECT_EQ(Calls()[0].src, c.src) << c.what << ": " << Calls()[0].Describe();
            EXPECT_DOUBLE_EQ(Calls()[0].angle, c.angle) << c.what;
        }
        // Mode and colorizing belong to the shared Graphics, so a value left set would leak into
        // whatever is drawn next.
        EXPECT_EQ(mRecorder.GetDrawMode(), 0) << c.what;
        EXPECT_FALSE(mRecorder.GetColorizeImages()) << c.what;
    }
}

TEST_F(GraphicsEngineTest, TintsAndTheColourMultiplier) {
    // A colour is packed as 0xAARRGGBB and expected as red, green, blue, alpha. When colorize is
    // false the expected colour is not compared.
    struct Case {
        int32_t color;
        int flags;
        bool colorize;
        Sexy::ColorRGBA expected;
    };
    // Flag 4 scales all four channels by the multiplier and cuts the fraction. For 0x80FF6420 that
    // is 255 * 0.8 = 204, 100 * 0.8 = 80, 32 * 0.8 = 25.6 to 25 and 128 * 0.8 = 102.4 to 102. With
    // kNoTint the same flag starts from white, so an untinted sprite becomes colorized too.
    const Case cases[] = {
        {0x00FF0000, 0, true, Sexy::ColorRGBA::FromRGB(255, 0, 0)},  // alpha 0 is opaque
        {kNoTint, 0, false, {}},
        {kNoTint, 4, true, {204, 204, 204, 204}},
        {static_cast<int32_t>(0x80FF6420u), 4, true, {204, 80, 25, 102}},
        {static_cast<int32_t>(0x40102030u), 0, true, {0x10, 0x20, 0x30, 0x40}},
    };
    // The expected values in the table are worked out for 0.8; if the multiplier changes, they
    // have to be computed again.
    EXPECT_FLOAT_EQ(GetColorMultiplier(), 0.8f);
    for (const Case& c : cases) {
        mRecorder.Clear();
        DrawSprite(&mImage, 0.5f, 0.5f, 0.1f, 0.1f, 0, 0, 1, 1, c.color, c.flags, 0);
        const auto& call = OnlyCall();
        EXPECT_EQ(call.colorize, c.colorize) << std::hex << c.color;
        if (c.colorize) {
            EXPECT_EQ(call.color, c.expected) << call.Describe();
        }
        EXPECT_FALSE(mRecorder.GetColorizeImages());
    }
}

TEST_F(GraphicsEngineTest, DrawModeFlagsAndTheModeLeftBehind) {
    // presetMode is the mode of the Graphics before the draw, and modeOfTheDraw the one the
    // recorder sees during it.
    struct Case {
        int presetMode;
        int flags;
        int modeOfTheDraw;
    };
    // Flag 1 asks for mode 0 and flag 2 for mode 1; with both set, as in 3, mode 1 wins.
    const Case cases[] = {
        {0, 1, 0}, {0, 2, 1}, {0, 3, 1},
        {1, 1, 0}, {1, 0, 1},  // without a mode flag the mode is left as it is
    };
    for (const Case& c : cases) {
        mRecorder.Clear();
        // The preset comes after Clear and directly before the draw, so that the draw starts from
        // a known mode.
        mRecorder.SetDrawMode(c.presetMode);
        DrawSprite(&mImage, 0.5f, 0.5f, 0.1f, 0.1f, 0, 0, 1, 1, kNoTint, c.flags, 0);
        EXPECT_EQ(OnlyCall().drawMode, c.modeOfTheDraw) << "flags " << c.flags;
        // The mode afterwards is 0 even when it was 1 before and no mode flag was given: the draw
        // resets it and does not restore the caller's value.
        EXPECT_EQ(mRecorder.GetDrawMode(), 0);
    }
}

TEST_F(GraphicsEngineTest, DrawSpriteFailsWithoutGraphicsOrImage) {
    // The tint and flag 2 would both change the state of the Graphics. Failing on the null image
    // must leave colorizing off and record no call.
    EXPECT_EQ(DrawSprite(nullptr, 0.5f, 0.5f, 0.1f, 0.1f, 0, 0, 1, 1, 0x00FF0000, 2, 0), E_FAIL);
    EXPECT_EQ(E_FAIL, static_cast<int32_t>(0x80004005u));
    EXPECT_TRUE(Calls().empty());
    EXPECT_FALSE(mRecorder.GetColorizeImages());
    EXPECT_EQ(CountOf(Log(), "DrawSprite(): pTexture == NULL\n"), 1u);

    // The window stays and only the Graphics goes. Both a valid and a null image then fail, and
    // the log gains no line.
    SetGraphics(mApp.mHWnd, nullptr);
    EXPECT_EQ(DrawSprite(&mImage, 0.5f, 0.5f, 0.1f, 0.1f, 0, 0, 1, 1, kNoTint, 0, 0), E_FAIL);
    EXPECT_EQ(DrawSprite(nullptr, 0.5f, 0.5f, 0.1f, 0.1f, 0, 0, 1, 1, kNoTint, 0, 0), E_FAIL);
    EXPECT_EQ(CountOf(Log(), "DrawSprite(): pTexture == NULL\n"), 1u) << "no Graphics: silent";
}

TEST(FrameToUV, CellsOfTheSheetRowByRow) {
    // Frames count from 1, left to right and then down. Frame 5 on 4 columns by 2 rows has index
    // 4, which is column 0 of row 1: u from 0 to 0.25 and v from 0.5 to 1.
    struct Case {
        int frame, columns, rows;
        float uLeft, vTop, uRight, vBottom;
    };
    // Frames outside 1 to columns * rows give an all-zero rectangle, here 9, 0 and -3 on a sheet
    // of 8. A sheet without columns or rows gives the same, so no division by zero reaches the
    // caller.
    const Case cases[] = {
        {5, 4, 2, 0, 0.5f, 0.25f, 1}, {1, 4, 2, 0, 0, 0.25f, 0.5f}, {8, 4, 2, 0.75f, 0.5f, 1, 1},
        {9, 4, 2, 0, 0, 0, 0},        {0, 4, 2, 0, 0, 0, 0},        {-3, 4, 2, 0, 0, 0, 0},
        {1, 0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        UVRect uv = FrameToUV(c.frame, c.columns, c.rows);
        EXPECT_FLOAT_EQ(uv.uLeft, c.uLeft) << c.frame;
        EXPECT_FLOAT_EQ(uv.vTop, c.vTop) << c.frame;
        EXPECT_FLOAT_EQ(uv.uRight, c.uRight) << c.frame;
        EXPECT_FLOAT_EQ(uv.vBottom, c.vBottom) << c.frame;
    }
}

namespace {
// A constant time in milliseconds makes the clock-driven frame repeatable.
uint32_t FixedClock() {
    return 1500;
}
}  // namespace

TEST_F(GraphicsEngineTest, AnimatedSpriteFramesByPhaseAndByClock) {
    // One sheet serves both grids: its cells are 16 by 16 pixels when cut 4 by 4, and 32 by 32
    // when cut 2 by 2.
    Sexy::Image sheet(64, 64, std::vector<uint32_t>(64 * 64, 0xFFFFFFFF));

    // A phase of 0.5 on a 4 by 4 sheet is frame 9: column 0 of row 2.
    DrawAnimatedSprite(&sheet, 0.5f, 0.5f, 0.1f, 0.1f, 0x200, 4, 4, 0.5f, kNoTint);
    // With 0x200 the phase comes from the argument, so the clock does not matter yet: 0.5 * 16
    // cells = 8, plus 1 for counting from 1, is frame 9.
    EXPECT_EQ(OnlyCall().name, "DrawImageStretched");
    EXPECT_EQ(OnlyCall().src, Rect(0, 32, 16, 16));

    // Native size: the cell at its pixel size, centred.
    mRecorder.Clear();
    // The cell, not the sheet, is centred: 400 - 8 - 0.5 = 391.5 gives 391 and 300 - 8 - 0.5 =
    // 291.5 gives 291.
    DrawAnimatedSprite(&sheet, 0.5f, 0.5f, 0, 0, 0x200 | 8, 4, 4, 0.5f, kNoTint);
    EXPECT_EQ(OnlyCall().name, "DrawImagePart");
    EXPECT_EQ(OnlyCall().dest, Rect(391, 291, 16, 16));

    // By the clock: 1.5 s at one cycle a second on a 2 by 2 sheet is k = 6, frame 3.
    Sexy::SetClockForTesting(FixedClock);
    mRecorder.Clear();
    DrawAnimatedSprite(&sheet, 0.5f, 0.5f, 0.1f, 0.1f, 0, 2, 2, 1.0f, kNoTint);
    EXPECT_EQ(OnlyCall().src, Rect(0, 32, 32, 32));

    // Running backwards gives a frame below 1: an empty source.
    mRecorder.Clear();
    DrawAnimatedSprite(&sheet, 0.5f, 0.5f, 0.1f, 0.1f, 0, 2, 2, -1.0f, kNoTint);
    // A draw is still issued with the empty source: FrameToUV answers a frame below 1 with zeros,
    // and nothing on the way turns that into a skipped call.
    EXPECT_EQ(OnlyCall().src, Rect(0, 0, 0, 0));
    // The clock hook is global and no teardown here resets it, so it has to be undone before the
    // test ends.
    Sexy::SetClockForTesting(nullptr);

    mRecorder.Clear();
    // Both size modes are tried with a null sheet, since each has to cope before it knows a cell
    // size. They share one log line.
    DrawAnimatedSprite(nullptr, 0.5f, 0.5f, 0.1f, 0.1f, 0x200, 4, 4, 0.5f, kNoTint);
    DrawAnimatedSprite(nullptr, 0.5f, 0.5f, 0.1f, 0.1f, 0x200 | 8, 4, 4, 0.5f, kNoTint);
    EXPECT_TRUE(Calls().empty());
    EXPECT_EQ(CountOf(Log(), "DrawSprite(): pTexture == NULL\n"), 1u) << "a missing sheet is told";
}

TEST_F(GraphicsEngineTest, GaugeFromTheLeftAtNativeSize) {
    // The images are 200 by 40 pixels while the call asks for 0.25 by 0.09 of the window, which is
    // 200 by 54. The recorded height of 40 therefore shows that the pixel size is used.
    Sexy::Image frame(200, 40, std::vector<uint32_t>(200 * 40, 0xFF000000));
    Sexy::Image fill(200, 40, std::vector<uint32_t>(200 * 40, 0xFFFFFFFF));
    struct Case {
        int percent;
        Rect fillDest, fillSrc;
    };
    // The left edge stays at 299 while the width follows the percentage: 50 percent of 200 is 100
    // pixels, in both source and destination, so the fill is uncovered and not squeezed.
    const Case cases[] = {
        {0, Rect(299, 429, 0, 40), Rect(0, 0, 0, 40)},
        {50, Rect(299, 429, 100, 40), Rect(0, 0, 100, 40)},
        {100, Rect(299, 429, 200, 40), Rect(0, 0, 200, 40)},
    };
    for (const Case& c : cases) {
        mRecorder.Clear();
        EXPECT_EQ(DrawGauge(&frame, &fill, 0.5f, 0.75f, 0.25f, 0.09f, c.percent, 6), 0);
        // Even at 0 percent there are two calls, the second one zero pixels wide. The frame comes
        // first, so that the fill lies on top of it.
        ASSERT_EQ(Calls().size(), 2u);
        EXPECT_EQ(Calls()[0].name, "DrawImage");
        EXPECT_EQ(Calls()[0].image, &frame);
        EXPECT_EQ(Calls()[0].dest, Rect(299, 429, 200, 40));
        EXPECT_EQ(Calls()[1].image, &fill);
        // A full gauge covers the whole image and takes the plain draw; anything less, 0 included,
        // draws a part.
        EXPECT_EQ(Calls()[1].name, c.percent == 100 ? "DrawImage" : "DrawImagePart");
        EXPECT_EQ(Calls()[1].dest, c.fillDest) << c.percent;
        EXPECT_EQ(Calls()[1].src, c.fillSrc) << c.percent;
    }
}

TEST_F(GraphicsEngineTest, GaugeFromTheBottomStretched) {
    Sexy::Image frame(10, 10, std::vector<uint32_t>(100, 0xFF000000));
    Sexy::Image fill(10, 10, std::vector<uint32_t>(100, 0xFFFFFFFF));
    // Frame 0.25 by 0.2 at the centre: 200 by 120 pixels from (300, 240).
    DrawGauge(&frame, &fill, 0.5f, 0.5f, 0.25f, 0.2f, 25, 1);
    ASSERT_EQ(Calls().size(), 2u);
    EXPECT_EQ(Calls()[0].dest, Rect(299, 239, 200, 120));
    EXPECT_EQ(Calls()[1].name, "DrawImageStretched");
    // 25 percent of 120 is 30 pixels, and 239 + 120 = 329 + 30 = 359, so the fill grows upwards
    // from the bottom edge.
    EXPECT_EQ(Calls()[1].dest, Rect(299, 329, 200, 30)) << "bottom edges meet";
    // A quarter of the 10 source rows is 2.5, starting at row 7.5; start and height are each cut
    // to whole pixels, giving 7 and 2.
    EXPECT_EQ(Calls()[1].src, Rect(0, 7, 10, 2));
}

// The frame and the fill are drawn each on its own: a missing one is told and
// the other still drawn.
TEST_F(GraphicsEngineTest, GaugeDrawsWhatItHasAndTellsWhatIsMissing) {
    Sexy::Image image(10, 10, std::vector<uint32_t>(100, 0xFF000000));
    // The result is that of the fill alone: a missing fill fails the call although the frame was
    // drawn, while a missing frame below still gives 0.
    EXPECT_EQ(DrawGauge(&image, nullptr, 0.5f, 0.5f, 0.25f, 0.2f, 25, 1), E_FAIL);
    ASSERT_EQ(Calls().size(), 1u);
    EXPECT_EQ(Calls()[0].dest, Rect(299, 239, 200, 120)) << "the frame";

    mRecorder.Clear();
    EXPECT_EQ(DrawGauge(nullptr, &image, 0.5f, 0.5f, 0.25f, 0.2f, 25, 1), 0);
    ASSERT_EQ(Calls().size(), 1u);
    EXPECT_EQ(Calls()[0].dest, Rect(299, 329, 200, 30)) << "the fill";

    mRecorder.Clear();
    EXPECT_EQ(DrawGauge(nullptr, nullptr, 0.5f, 0.5f, 0.25f, 0.2f, 25, 6), E_FAIL);
    EXPECT_TRUE(Calls().empty());
    EXPECT_EQ(CountOf(Log(), "DrawSprite(): pTexture == NULL\n"), 1u);
}

// A missing image is drawn at every frame: its line is written once, so that
// a game without its images cannot fill the disk; a new table tells it anew.
TEST_F(GraphicsEngineTest, AMissingImageIsToldOnce) {
    for (int frame = 0; frame < 500; ++frame) {
        EXPECT_EQ(DrawSprite(nullptr, 0.5f, 0.5f, 0.1f, 0.1f, 0, 0, 1, 1, kNoTint, 0, 0), E_FAIL);
    }
    EXPECT_EQ(CountOf(Log(), "DrawSprite(): pTexture == NULL\n"), 1u);
    // Emptying the table is what allows the line to be written again, so the count rises to 2 and
    // no further.
    DeleteAllTexturesMIPMAP();
    DrawSprite(nullptr, 0.5f, 0.5f, 0.1f, 0.1f, 0, 0, 1, 1, kNoTint, 0, 0);
    EXPECT_EQ(CountOf(Log(), "DrawSprite(): pTexture == NULL\n"), 2u);
}

TEST_F(GraphicsEngineTest, GetTextureLoadsOnceAndFindsByExactName) {
    // Files are written with forward slashes, while the engine is asked with backslashes; it
    // translates the separator when it opens the file but keeps the given name as key and in the
    // log.
    ASSERT_TRUE(test_images::WritePng("Graphics/ball.png", 8, 6, 0xFF00FF00));
    Sexy::Image* ball = GetTexture("Graphics\\ball.png");
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(ball->GetWidth(), 8);
    // The same pointer comes back and the count stays at 1, so callers may ask by name at every
    // frame without a reload.
    EXPECT_EQ(GetTexture("Graphics\\ball.png"), ball);
    EXPECT_EQ(GraphicsEngine.GetTextureCount(), 1u);
    std::string log = Log();
    EXPECT_EQ(CountOf(log, "Loading image: 'Graphics\\ball.png'"), 1u);
    EXPECT_NE(log.find(" : Loading image: 'Graphics\\ball.png' ... OK (1 loaded) (32 bit)\n"),
              std::string::npos)
        << log;

    // Another spelling of the same file is another texture.
    Sexy::Image* other = GetTexture("graphics\\BALL.png");
    ASSERT_NE(other, nullptr);
    EXPECT_NE(other, ball);
    EXPECT_EQ(GraphicsEngine.GetTextureCount(), 2u);
    EXPECT_NE(Log().find("Loading image: 'graphics\\BALL.png' ... OK (2 loaded) (32 bit)"),
              std::string::npos);

    EXPECT_EQ(DeleteAllTexturesMIPMAP(), 0);
    EXPECT_EQ(GraphicsEngine.GetTextureCount(), 0u);
    EXPECT_NE(Log().find("\nDeleteAllTexturesMIPMAP()\n"), std::string::npos);
}

TEST_F(GraphicsEngineTest, AMissingFileIsLoggedOnceAndLoadsWhenItComes) {
    // Each call tries the file again and returns null, but the failure is logged only at the
    // first. LoadTexture joins to the same name below and adds no line either, while another name
    // gets a line of its own.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(GetTexture("Graphics\\missing.png"), nullptr);
    LoadTexture("Graphics\\", "missing.png");
    EXPECT_EQ(GetTexture("Graphics\\other.png"), nullptr);
    std::string log = Log();
    EXPECT_EQ(CountOf(log, " : Loading image: 'Graphics\\missing.png' ... FAILED\n"), 1u) << log;
    EXPECT_EQ(CountOf(log, " : Loading image: 'Graphics\\other.png' ... FAILED\n"), 1u) << log;
    // A failed load takes no entry in the table.
    EXPECT_EQ(GraphicsEngine.GetTextureCount(), 0u);

    ASSERT_TRUE(test_images::WritePng("Graphics/missing.png", 4, 4, 0xFF00FF00));
    EXPECT_NE(GetTexture("Graphics\\missing.png"), nullptr) << "it is still tried";
    EXPECT_EQ(GraphicsEngine.GetTextureCount(), 1u);
}

namespace {

// Sets a file's modification time, seconds after the start of 2000.
void SetFileTime(const std::string& path, int seconds) {
    // The array holds the access time first and the modification time second; both are set.
    // Without this, a rewritten file would carry the current time and the comparison could not be
    // controlled.
    struct timespec times[2] = {{946684800 + seconds, 0}, {946684800 + seconds, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0) << path;
}

// The image loader's lines, one for each file it refused to decode.
std::string refusals;

void CaptureRefusal(const char* line) {
    refusals += line;
    refusals += "\n";
}

}  // namespace

// A damaged image asked for at every frame is decoded once, and again only
// when its file has changed: its size or its time.
TEST_F(GraphicsEngineTest, ADamagedImageIsReadAgainOnlyWhenItsFileChanged) {
    // The content is 34 bytes of text behind a GIF signature, under a .png name: the file exists
    // and opens, and only decoding fails.
    const std::string gif = "GIF89a-not-an-image-the-game-reads";
    // The two messages spell the path differently: the image loader reports the opened path with a
    // forward slash, the engine's log the name it was asked for.
    const std::string refused = "Image refused: 'Graphics/back.png'";
    const std::string failed = " : Loading image: 'Graphics\\back.png' ... FAILED\n";
    refusals.clear();
    Sexy::SetDiagnosticSink(CaptureRefusal);
    WriteTextFile("Graphics/back.png", gif);
    SetFileTime("Graphics/back.png", 0);
    for (int frame = 0; frame < 100; ++frame) {
        EXPECT_EQ(GetTexture("Graphics\\back.png"), nullptr);
    }
    // LoadTexture shares the memory of the failure with GetTexture, so it causes no second
    // decoding.
    LoadTexture("Graphics\\", "back.png");
    EXPECT_EQ(CountOf(refusals, refused), 1u) << "decoded once";
    EXPECT_EQ(CountOf(Log(), failed), 1u);

    // reads is the running total since the start of the test, not the number for one case. The
    // cases build on each other: the last keeps time 1 so that only the size differs, 35 bytes
    // against 34.
    struct Case {
        const char* change;
        std::string content;
        int time;
        size_t reads;
    } cases[] = {
        {"the same file written again at the same time", gif, 0, 1},
        {"another time", gif, 1, 2},
        {"another size", gif + "x", 1, 3},
    };
    for (const Case& c : cases) {
        WriteTextFile("Graphics/back.png", c.content);
        SetFileTime("Graphics/back.png", c.time);
        // Ten requests for each change show that the new size and time are remembered after one
        // failed attempt.
        for (int frame = 0; frame < 10; ++frame) GetTexture("Graphics\\back.png");
        EXPECT_EQ(CountOf(refusals, refused), c.reads) << c.change;
        EXPECT_EQ(CountOf(Log(), failed), c.reads) << c.change;
    }

    std::filesystem::remove("Graphics/back.png");
    ASSERT_TRUE(test_images::WritePng("Graphics/back.png", 4, 4, 0xFF00FF00));
    // The time is the same as in the last case, so the size alone reveals the change: even the
    // smallest PNG needs 8 + 25 + 12 + 12 = 57 bytes for its signature and chunks, more than 35.
    SetFileTime("Graphics/back.png", 1);
    EXPECT_NE(GetTexture("Graphics\\back.png"), nullptr) << "a mended file loads";
    EXPECT_EQ(GraphicsEngine.GetTextureCount(), 1u);
    // The sink is global; left in place, it would go on collecting lines from later tests.
    Sexy::SetDiagnosticSink(nullptr);
}

TEST_F(GraphicsEngineTest, FullTableRefusesNewNamesAndStillFindsOldOnes) {
    ASSERT_TRUE(test_images::WritePng("abcdefgh.png", 1, 1, 0xFFFFFFFF));
    // Letter case makes 251 names of the one file.
    std::vector<std::string> names;
    // Each bit of i decides the case of one letter, so eight letters give 256 different spellings.
    // For i = 5, bits 0 and 2 are set and the name is "AbCdefgh.png".
    for (int i = 0; i <= 250; ++i) {
        std::string name = "abcdefgh.png";
        for (int bit = 0; bit < 8; ++bit) {
            if (i & (1 << bit)) name[bit] = static_cast<char>(name[bit] - 'a' + 'A');
        }
        names.push_back(name);
    }
    // The table holds 250 entries; names[250] is the 251st and is kept back for the overflow.
    for (int i = 0; i < 250; ++i) ASSERT_NE(GetTexture(names[i].c_str()), nullptr) << i;
    EXPECT_EQ(GraphicsEngine.GetTextureCount(), 250u);
    EXPECT_NE(Log().find("(250 loaded)"), std::string::npos);

    EXPECT_EQ(GetTexture(names[250].c_str()), nullptr);
    // Unlike a missing file, the overflow is logged at every refused request, hence two lines for
    // two calls.
    EXPECT_EQ(GetTexture(names[250].c_str()), nullptr);
    EXPECT_EQ(CountOf(Log(), "\nOverflow error: maximum textures count\n"), 2u);
    // Known names are looked up before the limit is checked, so a full table still serves them and
    // logs nothing.
    EXPECT_NE(GetTexture(names[0].c_str()), nullptr);
    EXPECT_NE(GetTexture(names[249].c_str()), nullptr);
    EXPECT_EQ(CountOf(Log(), "\nOverflow error: maximum textures count\n"), 2u);
    EXPECT_EQ(GraphicsEngine.GetTextureCount(), 250u);
}

TEST_F(GraphicsEngineTest, LoadTextureJoinsFolderAndFile) {
    ASSERT_TRUE(test_images::WritePng("Graphics/Mission1/brick.png", 4, 4, 0xFFFF0000));
    // The two parts are simply put together, so the folder must end with its backslash. The joined
    // name is the key under which GetTexture finds the image.
    LoadTexture("Graphics\\Mission1\\", "brick.png");
    LoadTexture("Graphics\\Mission1\\", "brick.png");
    EXPECT_EQ(GraphicsEngine.GetTextureCount(), 1u);
    EXPECT_EQ(CountOf(Log(), "'Graphics\\Mission1\\brick.png' ... OK (1 loaded)"), 1u);
    EXPECT_NE(GetTexture("Graphics\\Mission1\\brick.png"), nullptr);
    EXPECT_EQ(GraphicsEngine.GetTextureCount(), 1u);
}

TEST_F(GraphicsEngineTest, ImageSizeOfImagesAndOfNull) {
    // Starting from -1 proves that both outputs are written, also for a null image.
    int width = -1, height = -1;
    GetImageSize(&mImage, width, height);
    EXPECT_EQ(width, 40);
    EXPECT_EQ(height, 20);
    GetImageSize(nullptr, width, height);
    EXPECT_EQ(width, 0);
    EXPECT_EQ(height, 0);
}

TEST_F(GraphicsEngineTest, CountImagesCountsTheFourMasks) {
    test_images::WritePng("Graphics/a.png", 1, 1, 0xFFFFFFFF);
    // The capital extension shows that the masks ignore letter case. The GIF and the text file
    // match none of them, and f.png in the subfolder is not counted for its parent, which leaves
    // 4.
    test_images::WriteJpg("Graphics/b.JPG", 1, 1, 0xFFFFFFFF);
    test_images::WriteTga("Graphics/c.tga", 1, 1, 0xFFFFFFFF);
    test_images::WriteBmp("Graphics/d.bmp", 1, 1, 0xFFFFFFFF);
    test_images::WriteGif("Graphics/e.gif");
    WriteTextFile("Graphics/notes.txt", "not an image");
    test_images::WritePng("Graphics/Mission1/f.png", 1, 1, 0xFFFFFFFF);
    EXPECT_EQ(CountImages("Graphics\\"), 4);
    EXPECT_EQ(CountImages("Graphics\\Mission1\\"), 1);
    EXPECT_EQ(CountImages("Graphics\\Mission2\\"), 0);
}

TEST_F(GraphicsEngineTest, LoadNextImageOnAnEmptyFolder) {
    std::filesystem::create_directories("Graphics/Mission2");
    // Flag 1 begins a folder and flag 2 goes on with it. An empty folder and one that does not
    // exist both end at once.
    EXPECT_FALSE(LoadNextImage("Graphics\\Mission2\\", 1));
    EXPECT_FALSE(LoadNextImage("Graphics\\Mission2\\", 2));
    EXPECT_FALSE(LoadNextImage("Graphics\\Nowhere\\", 1));
    EXPECT_EQ(GraphicsEngine.GetTextureCount(), 0u);
}

TEST_F(GraphicsEngineTest, LoadNextImageTakesTheMasksInOrder) {
    // The names run against the expected order, so a listing sorted by name alone would fail: the
    // masks go png, jpg, tga, bmp.
    test_images::WriteBmp("Graphics/a.bmp", 2, 2, 0xFFFFFFFF);
    test_images::WriteJpg("Graphics/b.jpg", 2, 2, 0xFFFFFFFF);
    test_images::WritePng("Graphics/c.png", 2, 2, 0xFFFFFFFF);
    WriteTextFile("Graphics/d.tga", "damaged");
    EXPECT_TRUE(LoadNextImage("Graphics\\", 1));
    EXPECT_TRUE(LoadNextImage("Graphics\\", 2));
    // The third file is the damaged d.tga. Returning false for it would end a loader's loop early
    // and leave a.bmp unloaded.
    EXPECT_TRUE(LoadNextImage("Graphics\\", 2)) << "a file that fails to load still counts";
    EXPECT_TRUE(LoadNextImage("Graphics\\", 2));
    EXPECT_FALSE(LoadNextImage("Graphics\\", 2));
    EXPECT_FALSE(LoadNextImage("Graphics\\", 2));

    std::string log = Log();
    size_t png = log.find("'Graphics\\c.png' ... OK (1 loaded)");
    size_t jpg = log.find("'Graphics\\b.jpg' ... OK (2 loaded)");
    size_t tga = log.find("'Graphics\\d.tga' ... FAILED");
    size_t bmp = log.find("'Graphics\\a.bmp' ... OK (3 loaded)");
    EXPECT_NE(png, std::string::npos) << log;
    EXPECT_LT(png, jpg);
    EXPECT_LT(jpg, tga);
    EXPECT_LT(tga, bmp);
    // npos is the largest size_t, so the comparison above would pass if the last line were
    // missing; this check closes that gap.
    EXPECT_NE(bmp, std::string::npos);
    EXPECT_EQ(GraphicsEngine.GetTextureCount(), 3u);

    // A new flag-1 call lists the folder afresh.
    EXPECT_TRUE(LoadNextImage("Graphics\\", 1));
    // c.png is visited again but is already in the table, so no entry is added.
    EXPECT_EQ(GraphicsEngine.GetTextureCount(), 3u);
}

TEST_F(GraphicsEngineTest, BrightnessIsWrittenWhenMissingOnly) {
    WriteTextFile("config.ini", "[LANGUAGE]\nName=ENGLISH\n");
    // The setting is written although there is no image to load, and the section that was already
    // in the file does not prevent it.
    LoadNextImage("Graphics\\", 1);
    EXPECT_NE(ReadTextFile("config.ini").find("[VIDEO]\nBrightness=0.500000\n"), std::string::npos)
        << ReadTextFile("config.ini");
    WriteTextFile("config.ini", "[VIDEO]\nBrightness=0.7\n");
    LoadNextImage("Graphics\\", 2);
    // The whole file is compared, because a value rewritten with six decimals would also be a
    // change.
    EXPECT_EQ(ReadTextFile("config.ini"), "[VIDEO]\nBrightness=0.7\n");
}
