// Board points and lengths in the window.
#include "game/objects/BoardCoordinates.h"

#include <gtest/gtest.h>

namespace {

// Checks the conversion of board units to fractions of the window against fixed values, points
// with their offset and lengths without it.
struct PointCase {
    float boardX, boardY, windowX, windowY;
};

TEST(BoardCoordinatesTest, BoardPointsMapToTheWindowWithTheTwoPixelOffset) {
    // For the middle point, 55 / 110 + 2 / 800 = 0.5025 across; height is flipped, so 1 - 45 / 90
    // + 2 / 600 = 0.50333.
    const PointCase cases[] = {
        {0.0f, 0.0f, 0.0025f, 1.0033333f},
        {110.0f, 90.0f, 1.0025f, 0.0033333334f},
        {55.0f, 45.0f, 0.5025f, 0.5033333f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "board (" << c.boardX << ", " << c.boardY << ")");
        EXPECT_FLOAT_EQ(BoardToWindowX(c.boardX), c.windowX);
        EXPECT_FLOAT_EQ(BoardToWindowY(c.boardY), c.windowY);
    }
}

TEST(BoardCoordinatesTest, LengthsScaleWithoutOffset) {
    EXPECT_FLOAT_EQ(BoardWidthToWindow(11.0f), 0.1f);
    EXPECT_FLOAT_EQ(BoardHeightToWindow(11.0f), 11.0f / 90.0f);
    EXPECT_FLOAT_EQ(BoardWidthToWindow(5.0f), 0.045454547f);
    EXPECT_FLOAT_EQ(BoardHeightToWindow(5.0f), 0.055555556f);
    EXPECT_EQ(BoardWidthToWindow(0.0f), 0.0f);
}

}  // namespace
