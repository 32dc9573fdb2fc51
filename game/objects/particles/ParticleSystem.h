#pragma once
// The particle system, the base of flames, exhausts and trails.
#include <cstdint>
#include <string>
#include <vector>

#include "game/objects/Entity.h"

namespace Sexy {
class Image;
}  // namespace Sexy

// One glowing point. Ages run from 0 (new) to 1 (expired).
struct Particle {
    float x = 0.0f;  // board units
    float y = 0.0f;
    float vx = 0.0f;  // displacement over the whole life
    float vy = 0.0f;
    float age = 0.0f;
    uint32_t colour = 0;  // ARGB at age 0; fades to black with age
    float size = 0.0f;    // board units; only the flame draws by it
};

// A burst of particles flying outward from a point, drawn additively; dead once
// the last particle has expired. The game's particle-system list owns it.
class CParticleSystem : public CEntity {
public:
    // Every position and size in board units; rate is the age gained per
    // second. The particles start at the start colour's alpha byte / 255.
    CParticleSystem(float x, float y, float z, float size, float spread, float rate, int32_t count,
                    uint32_t startColour, uint32_t colour, const char* textureFile);

    // Ages the particles by dt seconds, drops the expired ones and moves the rest.
    void tick(float dt) override;
    // Only on the system's own layer.
    void draw(int32_t layer) override;

    // Looks the texture up again by its file name, after the textures were
    // loaded anew.
    void reloadTexture();

    std::vector<Particle> particles;  // live ones, in creation order
    Sexy::Image* texture = nullptr;   // belongs to the texture table
    float originX = 0.0f;
    float originY = 0.0f;
    float originZ = 0.0f;
    float size = 0.0f;
    float spread = 0.0f;  // half-width of the random spread
    float rate = 0.0f;
    std::string textureFile;

protected:
    // A displacement in -spread..+spread in steps of 0.01.
    float randomDisplacement() const;
    void setTextureFile(const char* file);
    // Places a particle that is still alive after its age changed.
    virtual void moveParticle(Particle& particle);
    virtual float drawSize(const Particle& particle) const;
    void drawParticles();
};
