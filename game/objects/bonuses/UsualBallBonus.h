#pragma once
// The Usual ball bonus.

#include "game/objects/bonuses/Bonus.h"

// Every ball becomes a usual ball again.
class CUsualBallBonus : public CBonus {
public:
    CUsualBallBonus(float x, float y, float z);

    void onCatch() override;
};
