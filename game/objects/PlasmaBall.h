#pragma once
#include <cstdint>

#include "game/objects/Ball.h"

// The plasma ball: a ball that leaves a green burst of particles at every tick.
class CPlasmaBall : public CBall {
public:
    CPlasmaBall(float x, float y, float slope, float intercept, float speed, int32_t held,
                int32_t leaving, float previousStep);
    CPlasmaBall(float x, float y, float z, float slope, float intercept, int32_t direction,
                float speed, int32_t held, int32_t leaving, float previousStep);

    void emitTrail() override;
};
