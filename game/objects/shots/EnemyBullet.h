#pragma once
// A robot's bullet.
#include <cstdint>

#include "game/objects/shots/Bullet.h"

class DeviceComplex;

// A robot's bullet: it falls in steps of at most half a unit, meets only the
// paddle and ends below the field.
class CEnemyBullet : public CBullet {
public:
    CEnemyBullet(float x, float y, float z, int32_t withSound);

    void move(float dt) override;
    // The bullet's body, four units upright, against the paddle's ellipse
    // about its contact centre.
    int32_t touchesDevice(DeviceComplex* device) override;
    void playSound() override;

    // Sparks on the paddle, which the shield protects.
    virtual void hitDevice(DeviceComplex* device);
};
