#include "game/objects/Flash.h"

#include "game/Game.h"

CFlash::CFlash(float xOffset, float y, float z)
    : CEffect(xOffset, y, z, 9, "Graphics\\flash.jpg", 1.65f, 0.01f) {}

void CFlash::draw(int32_t) {
    // Without a paddle there is nothing to flash under.
    if (!gGame || !gGame->device) return;
    // To do once the paddle (DeviceComplex) is built: draw the sheet like the
    // base, additive at its own pixel size but cut 3 x 3, at the board x of the
    // paddle's bottom part + x, so that the flash follows the paddle sideways.
}
