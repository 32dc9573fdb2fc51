// The level flow: the GameMode states of a game and their handlers.
#include "game/Game.h"
#include "game/objects/Ball.h"

void CGame::beginDeviceLeave() {
    GameMode = DEVICE_LEAVE;
    for (CGameObject* ball : balls) static_cast<CBall*>(ball)->leaving = 1;
}

void CGame::ballLost(CGameObject* ball) {
    removeBall(ball);
    if (!balls.empty()) return;
    if (lives > 0) --lives;
    GameMode = lives > 0 ? BEGIN : GAME_OVER;
}
