#pragma once
// The Super missile bonus.

#include "game/objects/bonuses/Bonus.h"

// The paddle's gun fires super missiles.
class CSuperMissileBonus : public CBonus {
public:
    CSuperMissileBonus(float x, float y, float z);

    void onCatch() override;
};
