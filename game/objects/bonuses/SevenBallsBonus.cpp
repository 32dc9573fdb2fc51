// The Seven balls bonus: seven balls from the first one.
#include "game/objects/bonuses/SevenBallsBonus.h"

#include "engine/LangText.h"
#include "game/Game.h"

CSevenBallsBonus::CSevenBallsBonus(float x, float y, float z) : CBonus(x, y, z) {
    setModel("7bonus.x");
}

void CSevenBallsBonus::onCatch() {
    announce("7bonus.wav", GetLangText("7balls"));
    gGame->splitBalls(7);
}
