#pragma once
// The trail of a ball or a missile.
#include <cstdint>

#include "game/objects/particles/ParticleSystem.h"

// A patch of trail points behind a ball or a missile: they stay where they
// were put and only fade.
class CTrail : public CParticleSystem {
public:
    CTrail(float x, float y, float z, float size, float spread, float rate, int32_t count,
           uint32_t startColour, uint32_t colour);

protected:
    void moveParticle(Particle& particle) override;
};
