#pragma once
// The paddle's super missile.
#include <cstdint>
#include <vector>

#include "game/objects/shots/Missile.h"

// The paddle's super missile: it hits as plasma, a little wider than the
// missile, and flies on through what it hits, one hit a frame, until it
// leaves the field at the top.
class CSuperMissile : public CMissile {
public:
    CSuperMissile(float x, float y, float z);

    int32_t hitBricks(std::vector<CTarget*> targets) override;
    int32_t hitTest(CTarget* target) override;
    void playSound() override;
};
