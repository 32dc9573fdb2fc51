#pragma once
// The partial brick.
#include <cstdint>
#include <string>
#include <vector>

#include "game/objects/bricks/Brick.h"

// A brick worn away from below: each hit on its bottom face raises its bottom
// edge, the third destroys it. Hits on the other faces only bounce.
class CPartialBrick : public CBrick {
public:
    CPartialBrick(float x, float y, float z, const std::string& suffix);

    void damage() override;
    // Plays its own sounds instead of the hit sound.
    float ballHit(int32_t kind, int32_t side, float slope) override;
};
