#pragma once
// The Wall bonus.

#include "game/objects/bonuses/Bonus.h"

// The bottom wall, until the next serve; a second one adds nothing.
class CWallBonus : public CBonus {
public:
    CWallBonus(float x, float y, float z);

    void onCatch() override;
};
