// The Big bonus: the paddle one size bigger.
#include "game/objects/bonuses/BigBonus.h"

#include "engine/LangText.h"
#include "game/Game.h"
#include "game/objects/paddle/DeviceComplex.h"

// A catch plays its sound and message first, even when there is no paddle to grow.
CBigBonus::CBigBonus(float x, float y, float z) : CBonus(x, y, z) {
    setModel("bigbonus.x");
}

void CBigBonus::onCatch() {
    announce("bigbonus.wav", GetLangText("Bigger"));
    DeviceComplex* device = gGame->device;
    // Held balls are released only when makeBigger returns true.
    if (device && device->makeBigger()) gGame->releaseBalls();
}
