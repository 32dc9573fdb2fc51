// The Plasma bonus: every ball becomes a plasma ball.
#include "game/objects/bonuses/PlasmaBonus.h"

#include "engine/LangText.h"
#include "game/Game.h"

CPlasmaBonus::CPlasmaBonus(float x, float y, float z) : CBonus(x, y, z) {
    setModel("plasmabonus.x");
}

void CPlasmaBonus::onCatch() {
    announce("plasmabonus.wav", GetLangText("PlasmaBall"));
    gGame->setPlasmaBalls();
}
