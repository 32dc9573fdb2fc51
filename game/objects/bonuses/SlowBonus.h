#pragma once
// The Slow bonus.

#include "game/objects/bonuses/Bonus.h"

// Every ball slows down, to no less than the lowest ball speed.
class CSlowBonus : public CBonus {
public:
    CSlowBonus(float x, float y, float z);

    void onCatch() override;
};
