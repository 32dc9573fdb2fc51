#pragma once
// The Life bonus.

#include "game/objects/bonuses/Bonus.h"

// An extra life, however many the player has.
class CLifeBonus : public CBonus {
public:
    CLifeBonus(float x, float y, float z);

    void onCatch() override;
};
