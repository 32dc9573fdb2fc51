// The Life bonus: an extra life.
#include "game/objects/bonuses/LifeBonus.h"

#include "engine/LangText.h"
#include "game/Game.h"

CLifeBonus::CLifeBonus(float x, float y, float z) : CBonus(x, y, z) {
    setModel("lifebonus.x");
}

void CLifeBonus::onCatch() {
    announce("lifebonus.wav", GetLangText("Life"));
    ++gGame->lives;
}
