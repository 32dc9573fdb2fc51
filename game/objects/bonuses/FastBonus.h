#pragma once
// The Fast bonus.

#include "game/objects/bonuses/Bonus.h"

// Every ball speeds up, to no more than the highest ball speed.
class CFastBonus : public CBonus {
public:
    CFastBonus(float x, float y, float z);

    void onCatch() override;
};
