// Trail points that stay where they were put and fade.
#include "game/objects/particles/Trail.h"

CTrail::CTrail(float x, float y, float z, float size, float spread, float rate, int32_t count,
               uint32_t startColour, uint32_t colour)
    : CParticleSystem(x, y, z, size, spread, rate, count, startColour, colour,
                      "Graphics\\particle.jpg") {
    setTextureFile("Graphics\\flame.png");
    for (Particle& particle : particles) {
        particle.x = originX + particle.vx;
        particle.y = originY + particle.vy;
    }
}

// Trail points stay where they were put and only fade.
void CTrail::moveParticle(Particle&) {}
