#pragma once
// The animated brick.
#include <cstdint>
#include <string>

#include "game/objects/bricks/SwitchBrick.h"

// Cycles through its three looks, one per tick, from a random one; the first
// hit destroys it.
class CAnimatedBrick : public CSwitchBrick {
public:
    CAnimatedBrick(float x, float y, float z, const std::string& suffix);

    void tick(float dt) override;
    // The plain brick's hit: the looks are its animation, not its wear.
    void damage() override;

    int32_t frame = 0;  // the look the next tick shows
};
