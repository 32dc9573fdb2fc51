#pragma once
// The Three balls bonus.

#include "game/objects/bonuses/Bonus.h"

// Three balls from the first one (once it flies, when it is held).
class CThreeBallsBonus : public CBonus {
public:
    CThreeBallsBonus(float x, float y, float z);

    void onCatch() override;
};
