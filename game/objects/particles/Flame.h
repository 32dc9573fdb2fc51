#pragma once
// The flame of a destroyed brick.
#include <cstdint>

#include "game/objects/particles/ParticleSystem.h"

// The flame of a destroyed brick: red, yellow and blue points of their own
// sizes, fading at the game's brick-particle speed.
class CFlame : public CParticleSystem {
public:
    CFlame(float x, float y, float z);

    // On any layer.
    void draw(int32_t layer) override;

protected:
    float drawSize(const Particle& particle) const override;
};
