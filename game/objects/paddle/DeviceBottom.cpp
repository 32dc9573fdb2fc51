// The paddle's bottom part and the flashes it lights.
#include "game/objects/paddle/DeviceBottom.h"

#include <memory>

#include "engine/Random.h"
#include "game/Game.h"
#include "game/objects/effects/Flash.h"
#include "game/objects/paddle/DeviceComplex.h"

namespace {
constexpr float kFlashPeriod = 0.1f;
// The flash stands a little above the top's point, in front of the bottom.
constexpr float kFlashHeight = 1.4f;
constexpr float kFlashDepth = 8.0f;
}  // namespace

CDeviceBottom::CDeviceBottom(float x, float y, float z, const char* model)
    : CDevicePart(x, y, z, model) {
    period = kFlashPeriod;
}

// One tick in ten lights a flash, up to 3 units to either side of the paddle.
void CDeviceBottom::tick(float) {
    const DeviceComplex* paddle = gGame ? gGame->device : nullptr;
    if (!paddle || !paddle->top) return;
    if (RandomInt(1, 10) != 1) return;
    float offset = static_cast<float>(RandomInt(0, 60) - 30) * 0.1f;
    gGame->addEffect(
        std::make_unique<CFlash>(offset, paddle->top->y + kFlashHeight, z - kFlashDepth));
}
