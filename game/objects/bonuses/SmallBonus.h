#pragma once
// The Small bonus.

#include "game/objects/bonuses/Bonus.h"

// The paddle one size smaller; the balls it held fly off. At the smallest size nothing changes.
class CSmallBonus : public CBonus {
public:
    CSmallBonus(float x, float y, float z);

    void onCatch() override;
};
