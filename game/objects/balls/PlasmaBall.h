#pragma once
// The plasma ball.
#include <cstdint>
#include <vector>

#include "game/objects/balls/Ball.h"

// The plasma ball: a ball that leaves a green burst of particles at every
// tick and keeps its line through the bricks and robots it strikes.
class CPlasmaBall : public CBall {
public:
    CPlasmaBall(float x, float y, float slope, float intercept, float speed, int32_t held,
                int32_t leaving, float previousStep);
    CPlasmaBall(float x, float y, float z, float slope, float intercept, int32_t direction,
                float speed, int32_t held, int32_t leaving, float previousStep);

    void emitTrail() override;
    void hitRobots(std::vector<CTarget*> robots) override;
    float strikeBrick(int32_t side, CTarget* brick) override;
    // Strike the brick and nothing more: no bounce is left pending.
    void hitLeftOrRightFace(CTarget* brick, float halfWidth, float margin) override;
    void hitTopOrBottomFace(CTarget* brick, float halfHeight, float margin) override;
    void emitBounceSparks() override;
};
