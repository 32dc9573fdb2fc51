#pragma once
// The Big bonus.

#include "game/objects/bonuses/Bonus.h"

// The paddle one size bigger; the balls it held fly off. At the biggest size nothing changes.
class CBigBonus : public CBonus {
public:
    CBigBonus(float x, float y, float z);

    void onCatch() override;
};
