// The Fire ball bonus: every ball becomes a fire ball.
#include "game/objects/bonuses/FireBallBonus.h"

#include "engine/LangText.h"
#include "game/Game.h"

CFireBallBonus::CFireBallBonus(float x, float y, float z) : CBonus(x, y, z) {
    setModel("fireballbonus.x");
}

void CFireBallBonus::onCatch() {
    announce("fireballbonus.wav", GetLangText("FireBall"));
    gGame->setFireBalls();
}
