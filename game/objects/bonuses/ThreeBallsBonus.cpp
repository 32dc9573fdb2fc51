// The Three balls bonus: three balls from the first one.
#include "game/objects/bonuses/ThreeBallsBonus.h"

#include "engine/LangText.h"
#include "game/Game.h"

CThreeBallsBonus::CThreeBallsBonus(float x, float y, float z) : CBonus(x, y, z) {
    setModel("3bonus.x");
}

void CThreeBallsBonus::onCatch() {
    announce("3bonus.wav", GetLangText("3balls"));
    gGame->splitBalls(3);
}
