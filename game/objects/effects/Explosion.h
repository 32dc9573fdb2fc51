#pragma once
// The explosion of a brick, a ball or a bomb.

#include "game/objects/effects/Effect.h"

// The explosion of a brick, a ball or a bomb: a 16-frame additive sheet.
// Callers pass "Graphics\explosion.jpg", size 10.0 and period 0.01 s.
class CExplosion : public CEffect {
public:
    CExplosion(float x, float y, float z, const char* imagePath, float size, float period);
};
