#pragma once
// The Shield bonus.

#include "game/objects/bonuses/Bonus.h"

// The paddle's shield: enemy bullets do no harm.
class CShieldBonus : public CBonus {
public:
    CShieldBonus(float x, float y, float z);

    void onCatch() override;
};
