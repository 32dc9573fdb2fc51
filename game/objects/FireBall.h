#pragma once
#include <cstdint>

#include "game/objects/Ball.h"

// The fire ball: a ball with a red and orange trail that lasts twice as long.
class CFireBall : public CBall {
public:
    CFireBall(float x, float y, float slope, float intercept, float speed, int32_t held,
              int32_t leaving, float previousStep);
    CFireBall(float x, float y, float z, float slope, float intercept, int32_t direction,
              float speed, int32_t held, int32_t leaving, float previousStep);

    void emitTrail() override;
};
