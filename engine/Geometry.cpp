// Whether two segments cross, end points included.
#include "engine/Geometry.h"

#include <utility>

namespace {

struct Segment {
    float px, py;  // second end point
    float dx, dy;  // first end point minus second
};

bool HasZeroComponent(const Segment& s) {
    return s.dx == 0.0f || s.dy == 0.0f;
}

bool InUnitRange(float v) {
    return v >= 0.0f && v <= 1.0f;
}

// One of the two segments is parallel to the x axis and the other to the y
// axis: they cross where the horizontal one's y meets the vertical one's x.
bool AxisAlignedCross(const Segment& a, const Segment& b) {
    const Segment& horizontal = a.dy == 0.0f ? a : b;
    const Segment& vertical = a.dy == 0.0f ? b : a;
    if (horizontal.dy != 0.0f || vertical.dx != 0.0f) return false;
    float s = (vertical.px - horizontal.px) / horizontal.dx;
    float t = (horizontal.py - vertical.py) / vertical.dy;
    return InUnitRange(s) && InUnitRange(t);
}

}  // namespace

bool SegmentsIntersect(float x1, float y1, float x2, float y2, float x3, float y3, float x4,
                       float y4) {
    Segment first{x2, y2, x1 - x2, y1 - y2};
    Segment second{x4, y4, x3 - x4, y3 - y4};
    if ((first.dx == 0.0f && first.dy == 0.0f) || (second.dx == 0.0f && second.dy == 0.0f)) {
        return false;
    }
    if (HasZeroComponent(first)) std::swap(first, second);
    if (HasZeroComponent(first)) return AxisAlignedCross(first, second);

    float ex = second.px - first.px;
    float ey = second.py - first.py;
    float a = ex / first.dx;
    float b = -second.dx / first.dx;
    float g = -second.dy / first.dy;
    float t = (ey / first.dy - a) / (g - b);
    float s = a - b * t;
    return InUnitRange(s) && InUnitRange(t);
}
