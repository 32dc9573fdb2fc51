// The Magnet bonus: balls stay on the paddle's top.
#include "game/objects/bonuses/MagnetBonus.h"

#include "engine/LangText.h"
#include "game/Game.h"
#include "game/objects/paddle/DeviceComplex.h"

CMagnetBonus::CMagnetBonus(float x, float y, float z) : CBonus(x, y, z) {
    setModel("magnetbonus.x");
}

void CMagnetBonus::onCatch() {
    announce("magnetbonus.wav", GetLangText("Magnet"));
    if (gGame->device) gGame->device->magnet = 1;
}
