// Segments against an ellipse's outline.
#include "game/objects/EllipseHitsSegment.h"

#include <gtest/gtest.h>

namespace {

// The ellipse is centred on the origin with half-axes rx and ry; the segment runs from (ax, ay) to
// (bx, by).
struct SegmentCase {
    const char* what;
    float rx, ry, ax, ay, bx, by;
    bool hits;
};

TEST(EllipseHitsSegmentTest, OnlyTheOutlineCounts) {
    // At x = 7 the wide ellipse's outline lies at y = 2 * sqrt(1 - 49/64), about 0.97, so a
    // segment from -1 to 1 just crosses it. The tall cases mirror this with the axes exchanged.
    const SegmentCase cases[] = {
        {"inside outwards", 5, 5, 0, 1, 10, 1, true},
        {"wholly inside", 5, 5, 0, 0, 1, 0, false},
        {"wholly outside", 5, 5, 6, -1, 6, 1, false},
        {"through the centre", 5, 5, -10, 0.5f, 10, 0.5f, true},
        {"outside inwards", 5, 5, 0, 10, 0.5f, 0, true},
        {"below the bottom", 5, 5, -10, -6, 10, -6, false},
        {"wide ellipse, across its long axis", 8, 2, 7, -1, 7, 1, true},
        {"wide ellipse, beyond its short axis", 8, 2, -1, 3, 1, 3, false},
        {"tall ellipse, across its long axis", 2, 8, -1, 7, 1, 7, true},
        {"tall ellipse, beyond its short axis", 2, 8, 3, -1, 3, 1, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EllipseHitsSegment(c.rx, c.ry, c.ax, c.ay, c.bx, c.by), c.hits) << c.what;
    }
}

}  // namespace
