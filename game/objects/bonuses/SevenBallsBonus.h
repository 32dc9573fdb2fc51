#pragma once
// The Seven balls bonus.

#include "game/objects/bonuses/Bonus.h"

// Seven balls from the first one (once it flies, when it is held).
class CSevenBallsBonus : public CBonus {
public:
    CSevenBallsBonus(float x, float y, float z);

    void onCatch() override;
};
