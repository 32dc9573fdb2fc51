// A segment tested against the 20 edges of an ellipse's outline.
#include "game/objects/EllipseHitsSegment.h"

#include <cmath>

#include "engine/Geometry.h"

namespace {
constexpr int kOutlineEdges = 20;
constexpr float kEdgeAngle = 0.31415927f;  // pi / 10
}  // namespace

bool EllipseHitsSegment(float rx, float ry, float ax, float ay, float bx, float by) {
    for (int i = 0; i < kOutlineEdges; ++i) {
        // Each edge spans 18 degrees, and the last ends at a full turn, closing the outline. With
        // rx = 6 and ry = 4, edge 0 runs from (6, 0) to about (5.71, 1.24).
        float from = static_cast<float>(i) * kEdgeAngle;
        float to = static_cast<float>(i + 1) * kEdgeAngle;
        if (SegmentsIntersect(rx * std::cos(from), ry * std::sin(from), rx * std::cos(to),
                              ry * std::sin(to), ax, ay, bx, by)) {
            return true;
        }
    }
    return false;
}
