#pragma once
// A robot's bomb.
#include <cstdint>

#include "game/objects/shots/EnemyBullet.h"

// A robot's bomb: it falls like an enemy bullet but destroys the paddle even
// through the shield.
class CEnemyBomb : public CEnemyBullet {
public:
    CEnemyBomb(float x, float y, float z);

    // The bomb's model at its own pixel size, normal blending.
    void draw(int32_t layer) override;
    void playSound() override;
    void hitDevice(DeviceComplex* device) override;
};
