// The additive explosion sheet of bricks, balls and bombs.
#include "game/objects/effects/Explosion.h"

CExplosion::CExplosion(float x, float y, float z, const char* imagePath, float size, float period)
    : CEffect(x, y, z, 16, imagePath, size, period) {}
