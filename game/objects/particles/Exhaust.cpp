// The paddle's exhaust row, following it sideways and sinking below it.
#include "game/objects/particles/Exhaust.h"

#include "engine/Random.h"
#include "game/Game.h"
#include "game/objects/paddle/DeviceComplex.h"

namespace {

constexpr uint32_t kBlue = 0x007F7FFFu;
constexpr uint32_t kOrange = 0x00FF7F00u;

}  // namespace

CExhaust::CExhaust(float x, float y, float z, float size, float spread, float rate, int32_t count)
    : CParticleSystem(x, y, z, size, spread, rate, count, kBlue, kBlue, "Graphics\\particle.jpg") {
    setTextureFile("Graphics\\flame.png");
    // A row evenly spaced across the width 2 x spread, from its left end.
    int steps = static_cast<int>(spread * 200.0f);
    for (size_t i = 0; i < particles.size(); ++i) {
        Particle& particle = particles[i];
        particle.x =
            originX - spread + static_cast<float>(i) * (2.0f * spread / static_cast<float>(count));
        particle.y = originY - spread + static_cast<float>(RandomInt(0, steps)) * 0.01f;
        particle.vy = static_cast<float>(RandomInt(0, steps)) * 0.03f;
        particle.colour = kOrange;
        particle.age = 0.0f;
    }
}

void CExhaust::moveParticle(Particle& particle) {
    // The row follows the paddle sideways.
    if (gGame && gGame->device) particle.x += gGame->device->lastDx;
    particle.y = originY - particle.age * particle.vy;
}
