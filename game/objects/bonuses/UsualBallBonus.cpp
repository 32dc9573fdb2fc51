// The Usual ball bonus: every ball becomes a usual ball again.
#include "game/objects/bonuses/UsualBallBonus.h"

#include "engine/LangText.h"
#include "game/Game.h"

CUsualBallBonus::CUsualBallBonus(float x, float y, float z) : CBonus(x, y, z) {
    setModel("usualballbonus.x");
}

void CUsualBallBonus::onCatch() {
    announce("usualballbonus.wav", GetLangText("UsualBall"));
    gGame->setUsualBalls();
}
