#pragma once
// The paddle's exhaust.
#include <cstdint>

#include "game/objects/particles/ParticleSystem.h"

// The paddle's exhaust: a row of orange points that follows the paddle
// sideways and sinks below it.
class CExhaust : public CParticleSystem {
public:
    CExhaust(float x, float y, float z, float size, float spread, float rate, int32_t count);

protected:
    void moveParticle(Particle& particle) override;
};
