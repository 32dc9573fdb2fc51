// The Super missile bonus: the paddle's gun fires super missiles.
#include "game/objects/bonuses/SuperMissileBonus.h"

#include "engine/LangText.h"
#include "game/Game.h"
#include "game/objects/paddle/DeviceComplex.h"

CSuperMissileBonus::CSuperMissileBonus(float x, float y, float z) : CBonus(x, y, z) {
    setModel("supermissilebonus.x");
}

void CSuperMissileBonus::onCatch() {
    announce("supermissilebonus.wav", GetLangText("SuperMissile"));
    armPaddle("bottom-supermissile.x", DeviceComplex::GUN_SUPER_MISSILES);
}
