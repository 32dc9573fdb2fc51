// A robot's bullet, falling until the paddle or the bottom takes it.
#include "game/objects/shots/EnemyBullet.h"

#include <algorithm>
#include <cmath>

#include "engine/MusicManager.h"
#include "game/Game.h"
#include "game/objects/EffectQuality.h"
#include "game/objects/EllipseHitsSegment.h"
#include "game/objects/paddle/DeviceComplex.h"
#include "game/objects/paddle/DevicePart.h"
#include "game/objects/particles/ParticleSystem.h"

namespace {

// Drops a robot's bullet down the board and ends it on the paddle or below the field. move only
// lowers it, while touchesDevice makes the contact test and hands a hit to hitDevice. Derived
// shots can replace hitDevice and keep the same fall and test.
constexpr float kLongestStep = 0.5f;
constexpr float kHalfBody = 2.0f;

constexpr float kSparkSize = 2.0f;
constexpr float kSparkSpread = 7.0f;
constexpr float kSparkRate = 0.75f;
constexpr uint32_t kSparkColour = 0x7FFF00;

}  // namespace

// The base gets 0 for the sound, or it would play the paddle's bullet sound.
CEnemyBullet::CEnemyBullet(float x, float y, float z, int32_t withSound) : CBullet(x, y, z, 0) {
    imagePath = "Graphics\\enemybullet.jpg";
    if (withSound) CEnemyBullet::playSound();
}

void CEnemyBullet::move(float dt) {
    float distance = speed(dt);
    while (distance > 0.0f) {
        // A distance of 1.2 is flown as 0.5, 0.5 and 0.2.
        y -= std::min(distance, kLongestStep);
        distance -= kLongestStep;
        if (y < 0.0f) gGame->markShotDead(this);
    }
}

int32_t CEnemyBullet::touchesDevice(DeviceComplex* device) {
    float dx = 0.0f, dy = 0.0f;
    if (!device->withinFallingReach(x, y, dx, dy)) return 0;
    // dx and dy come from withinFallingReach, so this test must follow it. The segment runs from
    // dy - 2 to dy + 2.
    if (!EllipseHitsSegment(device->width / 2.0f, DeviceComplex::kOutlineHalfHeight, dx,
                            dy - kHalfBody, dx, dy + kHalfBody)) {
        return 0;
    }
    hitDevice(device);
    gGame->markShotDead(this);
    return 1;
}

void CEnemyBullet::hitDevice(DeviceComplex* device) {
    gGame->particleSystems.push_back(new CParticleSystem(
        x, y, z, kSparkSize, kSparkSpread, kSparkRate, EffectQuality.ShotSparkParticles,
        kSparkColour, kSparkColour, "Graphics\\particle.jpg"));
    device->hitByShot(1);
}

void CEnemyBullet::playSound() {
    PlaySoundEvent("enemybullet.wav");
}
