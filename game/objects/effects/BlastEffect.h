#pragma once
// The effect stretched to a size, the base of the blasts.
#include <cstdint>

#include "game/objects/effects/Effect.h"

// An effect drawn in normal mode and stretched to size x size board units.
class CBlastEffect : public CEffect {
public:
    CBlastEffect(float x, float y, float z, int32_t frameCount, const char* imagePath, float size,
                 float period);

    void draw(int32_t layer) override;
};
