#pragma once
// The paddle's board: the effect counts of 3D hardware, and the paddle that a
// test makes, owned by the game as in play.
#include <gtest/gtest.h>

#include <vector>

#include "game/Game.h"
#include "game/objects/BoardFixture.h"
#include "game/objects/paddle/DeviceBottom.h"
#include "game/objects/paddle/DeviceComplex.h"
#include "game/objects/paddle/DevicePart.h"

namespace device_test {

using board_test::gClockMs;

// The paddle's parts, top first.
inline std::vector<const CDevicePart*> PartsOf(const DeviceComplex& paddle) {
    return {paddle.top, paddle.middle, paddle.bottom};
}

class DeviceTest : public board_test::BoardFixture {
protected:
    DeviceTest() { mHardware3D = true; }
};

}  // namespace device_test
