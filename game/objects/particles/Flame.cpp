// The points of a destroyed brick's flame and their fading.
#include "game/objects/particles/Flame.h"

#include "engine/Random.h"
#include "game/Game.h"
#include "game/objects/EffectQuality.h"

namespace {

constexpr float kFlameSpread = 10.0f;
constexpr uint32_t kFlameColours[] = {0x00FF1F1Fu, 0x00FFEA00u, 0x000090FFu};  // red, yellow, blue

// Without a game the rate falls back to 0.75, at which an age climbs from 0 to 1 in about 1.33 of
// dt.
float BrickParticlesSpeed() {
    return gGame ? gGame->BrickParticlesSpeed : 0.75f;
}

}  // namespace

// The count of 0 makes the base add no points, so the loop below fills the list, after the base
// has set the origin and spread that it reads.
CFlame::CFlame(float x, float y, float z)
    : CParticleSystem(x, y, z, 2.0f, kFlameSpread, BrickParticlesSpeed(), 0, 0, 0,
                      "Graphics\\flame.png") {
    for (int i = 0; i < EffectQuality.FlameParticles; ++i) {
        Particle particle;
        particle.x = originX;
        particle.y = originY;
        particle.vx = randomDisplacement();
        particle.vy = randomDisplacement();
        particle.colour = kFlameColours[RandomInt(1, 3) - 1];
        particle.size = static_cast<float>(RandomInt(1, 3));
        particles.push_back(particle);
    }
}

// Skips the base's layer test.
void CFlame::draw(int32_t) {
    drawParticles();
}

float CFlame::drawSize(const Particle& particle) const {
    return particle.size;
}
