// The Shield bonus: enemy bullets do the paddle no harm.
#include "game/objects/bonuses/ShieldBonus.h"

#include "game/Game.h"
#include "game/objects/paddle/DeviceComplex.h"

CShieldBonus::CShieldBonus(float x, float y, float z) : CBonus(x, y, z) {
    setModel("shieldbonus.x");
}

void CShieldBonus::onCatch() {
    // The word itself, in every language.
    announce("shieldbonus.wav", "Shield");
    if (gGame->device) gGame->device->shield = 1;
}
