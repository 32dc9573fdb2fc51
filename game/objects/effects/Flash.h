#pragma once
// The flash under the paddle.
#include <cstdint>

#include "game/objects/effects/Effect.h"

// A flash under the paddle. Its x is an offset from the paddle's bottom part,
// so the flash follows the paddle sideways.
class CFlash : public CEffect {
public:
    CFlash(float xOffset, float y, float z);

    // Nothing while the game has no paddle.
    void draw(int32_t layer) override;
};
