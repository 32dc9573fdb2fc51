#pragma once

#include "game/objects/Bonus.h"

// Every ball becomes a usual ball again.
class CUsualBallBonus : public CBonus {
public:
    CUsualBallBonus(float x, float y, float z);

    void onCatch() override;
};
