// The Missile bonus: the paddle's gun fires missiles.
#include "game/objects/bonuses/MissileBonus.h"

#include "engine/LangText.h"
#include "game/Game.h"
#include "game/objects/paddle/DeviceComplex.h"

// A catch is announced even without a paddle; armPaddle then does nothing, otherwise it replaces
// whichever gun was set before.
CMissileBonus::CMissileBonus(float x, float y, float z) : CBonus(x, y, z) {
    setModel("missilebonus.x");
}

void CMissileBonus::onCatch() {
    announce("missilebonus.wav", GetLangText("Missile"));
    armPaddle("bottom-missile.x", DeviceComplex::GUN_MISSILES);
}
