#pragma once
// The Missile bonus.

#include "game/objects/bonuses/Bonus.h"

// The paddle's gun fires missiles.
class CMissileBonus : public CBonus {
public:
    CMissileBonus(float x, float y, float z);

    void onCatch() override;
};
