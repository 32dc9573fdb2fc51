#pragma once
// The Plasma bonus.

#include "game/objects/bonuses/Bonus.h"

// Every ball becomes a plasma ball.
class CPlasmaBonus : public CBonus {
public:
    CPlasmaBonus(float x, float y, float z);

    void onCatch() override;
};
