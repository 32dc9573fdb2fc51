#pragma once

#include "game/objects/Bonus.h"

// Every ball becomes a fire ball.
class CFireBallBonus : public CBonus {
public:
    CFireBallBonus(float x, float y, float z);

    void onCatch() override;
};
