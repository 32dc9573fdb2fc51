#pragma once
// The board object with a model and a sprite.
#include <cstdint>
#include <string>

#include "game/objects/Entity.h"

namespace Sexy {
class Image;
}  // namespace Sexy

class DeviceComplex;

// Every board object but the particle systems: a model and its sprite.
class CGameObject : public CEntity {
public:
    // Draws the sprite at its own pixel size, centred on the object; nothing
    // without a texture. The layer is not used.
    void draw(int32_t layer) override;
    // Called every frame while there is a paddle; objects that react to
    // touching it return 1 when they acted.
    virtual int32_t touchesDevice(DeviceComplex* device);

    // Takes the model name ("ball.x") and finds its sprite: the base name's
    // image under "Graphics\", for bricks in the current mission's folder.
    void setModel(const char* name);

    Sexy::Image* texture = nullptr;  // belongs to the texture table
    std::string modelName;
    char texturePath[256] = {};
};
