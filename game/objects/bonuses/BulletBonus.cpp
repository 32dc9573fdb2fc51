// The Bullet bonus: the paddle's gun fires bullets.
#include "game/objects/bonuses/BulletBonus.h"

#include "engine/LangText.h"
#include "game/Game.h"
#include "game/objects/paddle/DeviceComplex.h"

// A catch is announced, then armPaddle swaps the bottom part's model and sets the gun, replacing
// missiles if those were set.
CBulletBonus::CBulletBonus(float x, float y, float z) : CBonus(x, y, z) {
    setModel("bulletbonus.x");
}

void CBulletBonus::onCatch() {
    announce("bulletbonus.wav", GetLangText("Bullet"));
    armPaddle("bottom-fire.x", DeviceComplex::GUN_BULLETS);
}
