#pragma once
// The upside-down partial brick.
#include <cstdint>
#include <string>
#include <vector>

#include "game/objects/bricks/Brick.h"

// The partial brick upside down: worn away from above, drawn turned half round.
class CUPartialBrick : public CBrick {
public:
    CUPartialBrick(float x, float y, float z, const std::string& suffix);

    void draw(int32_t layer) override;
    void damage() override;
    // Plays its own sounds instead of the hit sound.
    float ballHit(int32_t kind, int32_t side, float slope) override;
};
