// A paddle part, drawn upright at its own size.
#include "game/objects/paddle/DevicePart.h"

namespace {
// Above any part's period, so that a part with one ticks at its first update.
constexpr float kFirstAccumulator = 0.6f;
}  // namespace

CDevicePart::CDevicePart(float x, float y, float z, const char* model) {
    this->x = x;
    this->y = y;
    this->z = z;
    accumulator = kFirstAccumulator;
    setModel(model);
}
