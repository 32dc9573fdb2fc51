#pragma once
// The Fire ball bonus.

#include "game/objects/bonuses/Bonus.h"

// Every ball becomes a fire ball.
class CFireBallBonus : public CBonus {
public:
    CFireBallBonus(float x, float y, float z);

    void onCatch() override;
};
