// The paddle's drawing: its parts, the magnet and shield overlays, cut at the
// window's left edge, and the sparkle.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/objects/BoardCoordinates.h"
#include "game/objects/paddle/DeviceComplex.h"
#include "game/objects/paddle/DeviceTestFixture.h"
#include "platform/Image.h"
#include "support/TestImages.h"

namespace {

using device_test::DeviceTest;
using Sexy::Image;
using Sexy::RecordingGraphics;
using Sexy::Rect;

// Drawing is tested by letting the paddle draw into a recording graphics object and comparing the
// recorded calls with expected images, rectangles and modes. SetUp writes plain images of known
// pixel sizes, so that the texture lookups of the paddle and of the tests find the same image
// objects. A test then makes a paddle, draws all of it or one overlay, and reads mRecorder.
// Expected rectangles start as board points, become window-relative through BoardToWindowX and
// BoardToWindowY, and end as pixels in PixelRect.
constexpr int kWindowWidth = 800;
constexpr int kWindowHeight = 600;
// A share of the window's height: 0.10444444 * 600 is 62.67, which PixelRect truncates to 62
// pixels.
constexpr float kOverlayHeight = 0.10444444f;

// The pixel rectangle that the sprite drawing gives for a centre and a size,
// all window-relative.
Rect PixelRect(float x, float y, float w, float h) {
    float pw = w * kWindowWidth;
    float ph = h * kWindowHeight;
    // The casts truncate toward zero, so an overlay edge at exactly 0 becomes -0.5 and then 0, not
    // -1. The cut overlay's test counts on that.
    return Rect(static_cast<int>(x * kWindowWidth - pw * 0.5f - 0.5f),
                static_cast<int>(y * kWindowHeight - ph * 0.5f - 0.5f), static_cast<int>(pw),
                static_cast<int>(ph));
}

class DeviceDrawTest : public DeviceTest {
protected:
    void SetUp() override {
        DeviceTest::SetUp();
        ASSERT_TRUE(test_images::WritePng("Graphics/top.png", 40, 10, 0xFFFF0000));
        ASSERT_TRUE(test_images::WritePng("Graphics/middle.png", 30, 8, 0xFF00FF00));
        ASSERT_TRUE(test_images::WritePng("Graphics/bottom.png", 20, 6, 0xFF0000FF));
        ASSERT_TRUE(test_images::WritePng("Graphics/sparkle.png", 4, 4, 0xFFFFFFFF));
        ASSERT_TRUE(test_images::WritePng("Graphics/magnet.png", 100, 16, 0xFF00FFFF));
        ASSERT_TRUE(test_images::WritePng("Graphics/shield.png", 90, 16, 0xFFFFFF00));
    }

    std::vector<Image*> DrawnImages() const {
        std::vector<Image*> images;
        for (const auto& call : mRecorder.Calls()) images.push_back(call.image);
        return images;
    }
    const RecordingGraphics::Call* CallOf(const char* file) const {
        for (const auto& call : mRecorder.Calls()) {
            // Images are matched by pointer, which works because GetTexture gives the same object
            // for the same file name. The first match wins, and the returned pointer refers to the
            // recorder's own entry, so use it before the recorder is cleared or draws again.
            if (call.image == GetTexture(file)) return &call;
        }
        return nullptr;
    }
};

TEST_F(DeviceDrawTest, PartsThenOverlaysThenTheSparkle) {
    const struct {
        int32_t magnet;
        int32_t shield;
        std::vector<const char*> overlays;
    } cases[] = {
        {0, 0, {}},
        {1, 0, {"Graphics\\magnet.png"}},
        {0, 1, {"Graphics\\shield.png"}},
        {1, 1, {"Graphics\\magnet.png", "Graphics\\shield.png"}},
    };
    DeviceComplex& paddle = MakePaddle();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "magnet " << c.magnet << ", shield " << c.shield);
        // One paddle serves all four cases, so the calls of the case before must go first.
        mRecorder.Clear();
        paddle.magnet = c.magnet;
        paddle.shield = c.shield;
        paddle.draw();

        // The middle part is drawn first, so the top and bottom parts lie over it; the overlays
        // follow and the sparkle ends the list.
        std::vector<Image*> expected = {GetTexture("Graphics\\middle.png"),
                                        GetTexture("Graphics\\top.png"),
                                        GetTexture("Graphics\\bottom.png")};
        for (const char* overlay : c.overlays) expected.push_back(GetTexture(overlay));
        expected.push_back(GetTexture("Graphics\\sparkle.png"));
        EXPECT_EQ(DrawnImages(), expected);
        for (const auto& call : mRecorder.Calls()) {
            EXPECT_EQ(call.drawMode, Sexy::Graphics::DRAWMODE_NORMAL);
            EXPECT_FALSE(call.colorize);
            EXPECT_EQ(call.angle, 0.0);
        }
    }
}

TEST_F(DeviceDrawTest, PartsAreDrawnAtTheirPixelSizeOnTheirPoints) {
    DeviceComplex& paddle = MakePaddle(44.0f, 10.3f, 65.0f);
    // Only the top part is moved, so its rectangle is expected at y 10.0 while the bottom part's
    // stays at 10.3.
    paddle.top->y = 10.0f;  // lowered by a recoil
    paddle.tilt = 0.3f;     // the parts stay upright
    paddle.draw();

    const auto* top = CallOf("Graphics\\top.png");
    const auto* bottom = CallOf("Graphics\\bottom.png");
    ASSERT_NE(top, nullptr);
    ASSERT_NE(bottom, nullptr);
    EXPECT_EQ(top->name, "DrawImage");
    float x = BoardToWindowX(44.0f);
    Rect topRect = PixelRect(x, BoardToWindowY(10.0f), 40.0f / 800, 10.0f / 600);
    Rect bottomRect = PixelRect(x, BoardToWindowY(10.3f), 20.0f / 800, 6.0f / 600);
    // Only the corners are compared. They still depend on the image size, as PixelRect steps back
    // half of it from the centre.
    EXPECT_EQ(top->dest.mX, topRect.mX);
    EXPECT_EQ(top->dest.mY, topRect.mY);
    EXPECT_EQ(bottom->dest.mX, bottomRect.mX);
    EXPECT_EQ(bottom->dest.mY, bottomRect.mY);
}

TEST_F(DeviceDrawTest, SparkleShinesAboveTheTopAtItsOffset) {
    DeviceComplex& paddle = MakePaddle(44.0f, 10.3f, 65.0f);
    paddle.sparkleOffset = 2.0f;
    paddle.draw();

    // The sparkle's x is 44.0 plus the offset 2.0, and its y is 3.1 units above the paddle's 10.3.
    // Drawing leaves this point, window-relative, in the paddle's position.
    float x = BoardToWindowX(46.0f);
    float y = BoardToWindowY(13.4f);
    EXPECT_FLOAT_EQ(paddle.position.x, x);
    EXPECT_FLOAT_EQ(paddle.position.y, y);
    const auto* sparkle = CallOf("Graphics\\sparkle.png");
    ASSERT_NE(sparkle, nullptr);
    EXPECT_EQ(sparkle->name, "DrawImageStretched");
    EXPECT_EQ(sparkle->dest, PixelRect(x, y, 0.02f, 0.02f));
    EXPECT_EQ(sparkle->src, Rect(0, 0, 4, 4));
}

TEST_F(DeviceDrawTest, OverlayCoversThePaddleAndMore) {
    DeviceComplex& paddle = MakePaddle(44.0f, 10.3f, 65.0f);
    paddle.drawOverlay("Graphics\\magnet.png");
    ASSERT_EQ(mRecorder.Calls().size(), 1u);
    const auto& call = mRecorder.Calls().front();
    EXPECT_EQ(call.name, "DrawImageStretched");
    // The 0.04 is a share of the window: 0.04 * 110 gives the 4.4 units, 2.2 on each side of a
    // paddle 14.6 wide.
    float width = 14.6f / 110.0f + 0.04f;  // 4.4 units beyond the paddle
    EXPECT_EQ(call.dest,
              PixelRect(BoardToWindowX(44.0f), BoardToWindowY(15.3f), width, kOverlayHeight));
    EXPECT_EQ(call.src, Rect(0, 0, 100, 16));
}

// A big paddle at the left limit reaches past the window's edge: the overlay
// loses that part and the same share of its texture.
TEST_F(DeviceDrawTest, OverlayIsCutAtTheWindowsLeftEdge) {
    DeviceComplex& paddle = MakePaddle(5.0f, 10.3f, 65.0f);
    paddle.makeBigger();
    paddle.drawOverlay("Graphics\\magnet.png");
    ASSERT_EQ(mRecorder.Calls().size(), 1u);
    const auto& call = mRecorder.Calls().front();

    float centre = BoardToWindowX(5.0f);
    float width = 19.7f / 110.0f + 0.04f;
    // The uncut left edge would lie at centre - width / 2, which is negative here; the cut is the
    // part left of 0.
    float cut = width / 2.0f - centre;
    // Taking the cut off the left side alone narrows the overlay by the whole cut but moves its
    // centre right by only half of it.
    EXPECT_EQ(call.dest,
              PixelRect(centre + cut / 2.0f, BoardToWindowY(15.3f), width - cut, kOverlayHeight));
    EXPECT_EQ(call.dest.mX, 0);
    EXPECT_EQ(call.src.mX, 28);  // 28% of the texture lies left of the window
    EXPECT_EQ(call.src.mY, 0);
    EXPECT_EQ(call.src.mHeight, 16);
    // Start and width are whole pixels, so their sum can miss the texture's 100 by one.
    EXPECT_NEAR(call.src.mX + call.src.mWidth, 100, 1);
}

TEST_F(DeviceDrawTest, OverlayClearOfTheEdgeIsWhole) {
    DeviceComplex& paddle = MakePaddle(14.0f, 10.3f, 65.0f);
    paddle.drawOverlay("Graphics\\shield.png");
    ASSERT_EQ(mRecorder.Calls().size(), 1u);
    EXPECT_EQ(mRecorder.Calls().front().src, Rect(0, 0, 90, 16));
}

// The plain DeviceTest fixture writes no images, so parts, overlays and sparkle all find no
// texture and must be skipped without a call.
TEST_F(DeviceTest, PaddleWithoutImagesDrawsNothing) {
    DeviceComplex& paddle = MakePaddle();
    paddle.magnet = 1;
    paddle.shield = 1;
    paddle.draw();
    EXPECT_TRUE(mRecorder.Calls().empty());
}

}  // namespace
