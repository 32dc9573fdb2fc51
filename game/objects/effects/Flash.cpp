// The flash under the paddle, following its bottom part sideways.
#include "game/objects/effects/Flash.h"

#include "engine/GraphicsEngine.h"
#include "game/Game.h"
#include "game/objects/paddle/DeviceBottom.h"
#include "game/objects/paddle/DeviceComplex.h"

CFlash::CFlash(float xOffset, float y, float z)
    : CEffect(xOffset, y, z, 9, "Graphics\\flash.jpg", 1.65f, 0.01f) {}

void CFlash::draw(int32_t) {
    // Without a paddle there is nothing to flash under.
    if (!gGame || !gGame->device || !gGame->device->bottom) return;
    // x keeps the offset, so the flash follows the paddle sideways.
    drawSheet(x + gGame->device->bottom->x, SPRITE_PHASE | SPRITE_NATIVE_SIZE | SPRITE_ADDITIVE, 3,
              3);
}
