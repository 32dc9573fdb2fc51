#pragma once
// The Bullet bonus.

#include "game/objects/bonuses/Bonus.h"

// The paddle's gun fires bullets.
class CBulletBonus : public CBonus {
public:
    CBulletBonus(float x, float y, float z);

    void onCatch() override;
};
