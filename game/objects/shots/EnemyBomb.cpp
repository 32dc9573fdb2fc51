// A robot's bomb, which destroys the paddle even through the shield.
#include "game/objects/shots/EnemyBomb.h"

#include "engine/MusicManager.h"
#include "game/objects/paddle/DeviceComplex.h"

CEnemyBomb::CEnemyBomb(float x, float y, float z) : CEnemyBullet(x, y, z, 0) {
    setModel("bomb.x");
    CEnemyBomb::playSound();
}

void CEnemyBomb::draw(int32_t layer) {
    CGameObject::draw(layer);
}

void CEnemyBomb::playSound() {
    PlaySoundEvent("enemybomb.wav");
}

void CEnemyBomb::hitDevice(DeviceComplex* device) {
    device->hitByShot(0);
}
