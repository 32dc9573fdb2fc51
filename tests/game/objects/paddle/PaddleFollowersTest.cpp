// The effects that follow the paddle sideways: the flash under its bottom part
// and the exhaust row.
#include <gtest/gtest.h>

#include <cstdlib>

#include "game/objects/BoardCoordinates.h"
#include "game/objects/effects/Flash.h"
#include "game/objects/paddle/DeviceTestFixture.h"
#include "game/objects/particles/Exhaust.h"
#include "support/TestImages.h"

using device_test::DeviceTest;

namespace {

// Two effects are tested for how they follow the paddle: the flash reads the bottom part's present
// place when it draws, while the exhaust row adds the paddle's last step when it ticks. So a
// paddle must be made before either effect is used, and moveBy must come before the draw or tick
// that is checked.
class PaddleFollowers : public DeviceTest {};

// The centre x in pixels of the last recorded draw.
float LastDrawCentreX(const Sexy::RecordingGraphics& recorder) {
    // At least one call must have been recorded, as back() on an empty list is undefined.
    const auto& call = recorder.Calls().back();
    return static_cast<float>(call.dest.mX) + static_cast<float>(call.dest.mWidth) * 0.5f;
}

}  // namespace

TEST_F(PaddleFollowers, FlashIsDrawnAtItsOffsetFromTheBottomPartWhereverThePaddleGoes) {
    ASSERT_TRUE(test_images::WriteJpg("Graphics/flash.jpg", 36, 33, 0xFFFFFFFF));
    DeviceComplex& paddle = MakePaddle(44.0f);
    // The flash's x is an offset from the bottom part, not a board place.
    CFlash flash(-3.0f, paddle.bottom->y, 10.0f);
    for (float step : {0.0f, 2.0f, -5.0f}) {
        paddle.moveBy(step);
        mRecorder.Clear();
        flash.draw(-1);
        ASSERT_FALSE(mRecorder.Calls().empty());
        float expected = BoardToWindowX(paddle.bottom->x - 3.0f) * 800.0f;
        // The two pixels of tolerance take up the truncation to whole pixels.
        EXPECT_NEAR(LastDrawCentreX(mRecorder), expected, 2.0f) << "after a step of " << step;
        EXPECT_EQ(mRecorder.Calls().back().drawMode, Sexy::Graphics::DRAWMODE_ADDITIVE);
    }
    EXPECT_FLOAT_EQ(flash.x, -3.0f) << "the flash keeps its offset";
}

TEST_F(PaddleFollowers, ExhaustRowMovesWithThePaddlesStep) {
    std::srand(3);
    DeviceComplex& paddle = MakePaddle(44.0f);
    CExhaust exhaust(20.0f, 10.0f, 10.0f, 1.5f, 1.0f, 6.5f, 10);
    ASSERT_EQ(exhaust.particles.size(), 10u);
    for (size_t i = 0; i < exhaust.particles.size(); ++i) {
        // Ten points span 2.0 units in steps of 0.2, from 19.0 to 20.8.
        EXPECT_NEAR(exhaust.particles[i].x, 19.0f + 0.2f * static_cast<float>(i), 1e-4f);
    }
    paddle.moveBy(0.5f);
    ASSERT_FLOAT_EQ(paddle.lastDx, 0.5f);
    // The tick is tiny, yet the row moves by the full 0.5, so the step is not scaled by time. At
    // rate 6.5 the points age by just 0.0065 and none expires.
    exhaust.tick(0.001f);
    for (size_t i = 0; i < exhaust.particles.size(); ++i) {
        EXPECT_NEAR(exhaust.particles[i].x, 19.5f + 0.2f * static_cast<float>(i), 1e-4f);
    }
}
