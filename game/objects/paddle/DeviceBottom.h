#pragma once
// The paddle's bottom part.

#include "game/objects/paddle/DevicePart.h"

// The paddle's bottom part: every tenth of a second it may light a flash
// under the paddle.
class CDeviceBottom : public CDevicePart {
public:
    CDeviceBottom(float x, float y, float z, const char* model);

    void tick(float dt) override;
};
