#pragma once
// The paddle's missile.
#include <cstdint>
#include <vector>

#include "game/objects/shots/Bullet.h"

// The paddle's missile: it hits from its tip, five units above its point, as
// a fire ball would, and blasts the bricks around its target at once. It
// leaves a red trail behind.
class CMissile : public CBullet {
public:
    CMissile(float x, float y, float z, int32_t withSound);

    // A trail point below the missile, thinned out without 3D hardware.
    void tick(float dt) override;
    // The missile's model.
    void draw(int32_t layer) override;
    int32_t hitBricks(std::vector<CTarget*> targets) override;
    int32_t hitTest(CTarget* target) override;
    void playSound() override;

protected:
    // Whether the tip, half a unit wide on either side, meets the target
    // widened by extraWidth on either side.
    bool tipMeets(const CTarget& target, float extraWidth) const;
};
