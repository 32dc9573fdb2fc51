// An effect drawn stretched to its size in normal mode.
#include "game/objects/effects/BlastEffect.h"

#include "engine/GraphicsEngine.h"

CBlastEffect::CBlastEffect(float x, float y, float z, int32_t frameCount, const char* imagePath,
                           float size, float period)
    : CEffect(x, y, z, frameCount, imagePath, size, period) {}

void CBlastEffect::draw(int32_t) {
    drawSheet(x, SPRITE_PHASE | SPRITE_NORMAL, 4, 4);
}
