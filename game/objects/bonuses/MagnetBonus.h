#pragma once
// The Magnet bonus.

#include "game/objects/bonuses/Bonus.h"

// The paddle's magnet: balls bouncing off its top stay on it.
class CMagnetBonus : public CBonus {
public:
    CMagnetBonus(float x, float y, float z);

    void onCatch() override;
};
