#pragma once
// The fire ball.
#include <cstdint>
#include <vector>

#include "game/objects/balls/Ball.h"

// The fire ball: a ball with a red and orange trail that lasts twice as long.
// The first brick it meets in a step blasts the bricks around it.
class CFireBall : public CBall {
public:
    CFireBall(float x, float y, float slope, float intercept, float speed, int32_t held,
              int32_t leaving, float previousStep);
    CFireBall(float x, float y, float z, float slope, float intercept, int32_t direction,
              float speed, int32_t held, int32_t leaving, float previousStep);

    void emitTrail() override;
    void hitRobots(std::vector<CTarget*> robots) override;
    void hitBricks(std::vector<CTarget*> bricks) override;
    float strikeBrick(int32_t side, CTarget* brick) override;
};
