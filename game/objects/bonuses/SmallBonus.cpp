// The Small bonus: the paddle one size smaller.
#include "game/objects/bonuses/SmallBonus.h"

#include "engine/LangText.h"
#include "game/Game.h"
#include "game/objects/paddle/DeviceComplex.h"

CSmallBonus::CSmallBonus(float x, float y, float z) : CBonus(x, y, z) {
    setModel("smallbonus.x");
}

void CSmallBonus::onCatch() {
    announce("smallbonus.wav", GetLangText("Smaller"));
    DeviceComplex* device = gGame->device;
    // Held balls fly off only when makeSmaller() answers true; with no paddle, or at the smallest
    // size, the catch is announced and nothing more.
    if (device && device->makeSmaller()) gGame->releaseBalls();
}
