// The Fast bonus: every ball speeds up.
#include "game/objects/bonuses/FastBonus.h"

#include "engine/LangText.h"
#include "game/Game.h"

CFastBonus::CFastBonus(float x, float y, float z) : CBonus(x, y, z) {
    setModel("fastbonus.x");
}

void CFastBonus::onCatch() {
    announce("fastbonus.wav", GetLangText("Fast"));
    gGame->speedUpBalls();
}
