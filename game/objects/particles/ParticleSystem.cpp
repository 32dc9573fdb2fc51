// Glowing points that age, move and fade, drawn additively.
#include "game/objects/particles/ParticleSystem.h"

#include <algorithm>

#include "engine/GraphicsEngine.h"
#include "engine/Random.h"
#include "game/objects/BoardCoordinates.h"

namespace {

// Each byte of the colour, alpha too, scaled by what is left of the life.
// A rate read from the settings may make an age run backwards; no byte
// grows beyond its full value.
uint32_t Faded(uint32_t colour, float age) {
    // An age below 0 counts as full life and one past 1 as none. An age that is not a number fails
    // the test and gives 0, so the casts below stay defined.
    const float left = 1.0f - age > 0.0f ? std::min(1.0f - age, 1.0f) : 0.0f;
    uint32_t faded = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        float byte = static_cast<float>((colour >> shift) & 0xFFu);
        // Fractions are dropped: at age 0.5 a byte of 0xFF becomes 0x7F.
        faded |= static_cast<uint32_t>(byte * left) << shift;
    }
    return faded;
}

}  // namespace

CParticleSystem::CParticleSystem(float x, float y, float z, float size, float spread, float rate,
                                 int32_t count, uint32_t startColour, uint32_t colour,
                                 const char* textureFile)
    : originX(x), originY(y), originZ(z), size(size), spread(spread), rate(rate) {
    setTextureFile(textureFile);
    // The top byte of startColour sets the starting age: 0x00 starts a point at 0, 0x80 at about
    // 0.5.
    float startAge = static_cast<float>(startColour >> 24) / 255.0f;
    // The size is cast to signed so that a negative count adds nothing.
    while (static_cast<int32_t>(particles.size()) < count) {
        Particle particle;
        particle.x = originX;
        particle.y = originY;
        particle.vx = randomDisplacement();
        particle.vy = randomDisplacement();
        particle.colour = colour;
        particle.age = startAge;
        particles.push_back(particle);
    }
}

void CParticleSystem::tick(float dt) {
    for (size_t i = 0; i < particles.size();) {
        Particle& particle = particles[i];
        particle.age += dt * rate;
        if (particle.age >= 1.0f) {
            // Erasing moves the next point into place i and leaves the reference stale, so the
            // loop goes on without advancing i.
            particles.erase(particles.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        moveParticle(particle);
        ++i;
    }
    if (particles.empty()) dead = 1;
}

void CParticleSystem::draw(int32_t layer) {
    if (layer != this->layer) return;
    drawParticles();
}

void CParticleSystem::reloadTexture() {
    texture = GetTexture(textureFile.c_str());
}

float CParticleSystem::randomDisplacement() const {
    // With spread 10 the draw is 0 to 2000, giving -10 to 10 in steps of 0.01.
    return static_cast<float>(RandomInt(0, static_cast<int>(spread * 200.0f))) * 0.01f - spread;
}

void CParticleSystem::setTextureFile(const char* file) {
    textureFile = file ? file : "";
    reloadTexture();
}

void CParticleSystem::moveParticle(Particle& particle) {
    // The place is worked out afresh from the origin, not summed up, so vx is the whole distance
    // covered by age 1: with vx 4, a point at age 0.5 stands 2 units right.
    particle.x = originX + particle.age * particle.vx;
    particle.y = originY + particle.age * particle.vy;
}

float CParticleSystem::drawSize(const Particle&) const {
    return size;
}

void CParticleSystem::drawParticles() {
    for (const Particle& particle : particles) {
        // Subclasses can give each point its own size through drawSize.
        float length = drawSize(particle);
        DrawSprite(texture, BoardToWindowX(particle.x), BoardToWindowY(particle.y),
                   BoardWidthToWindow(length), BoardHeightToWindow(length), 0.0f, 0.0f, 1.0f, 1.0f,
                   static_cast<int32_t>(Faded(particle.colour, particle.age)), SPRITE_ADDITIVE,
                   0.0f);
    }
}
