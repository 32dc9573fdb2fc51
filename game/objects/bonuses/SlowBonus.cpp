// The Slow bonus: every ball slows down.
#include "game/objects/bonuses/SlowBonus.h"

#include "engine/LangText.h"
#include "game/Game.h"

CSlowBonus::CSlowBonus(float x, float y, float z) : CBonus(x, y, z) {
    setModel("slowbonus.x");
}

void CSlowBonus::onCatch() {
    announce("slowbonus.wav", GetLangText("Slow"));
    gGame->slowDownBalls();
}
