// A sprite sheet played one frame per tick, and off the board after the last.
#include "game/objects/effects/Effect.h"

#include "engine/GraphicsEngine.h"
#include "game/Game.h"
#include "game/objects/BoardCoordinates.h"

namespace {

constexpr int kSheetColumns = 4;
constexpr int kSheetRows = 4;

}  // namespace

// A null path is kept as an empty string, since std::string cannot be built from null.
CEffect::CEffect(float x, float y, float z, int32_t frameCount, const char* imagePath, float size,
                 float period)
    : frameCount(frameCount), imagePath(imagePath ? imagePath : ""), size(size) {
    this->x = x;
    this->y = y;
    this->z = z;
    this->period = period;
}

void CEffect::tick(float) {
    ++frame;
    // With 16 frames, the first 15 ticks move on to frames 1 to 15 and the sixteenth removes the
    // effect.
    if (frame >= frameCount && gGame) gGame->removeEffect(this);
}

void CEffect::draw(int32_t) {
    drawSheet(x, SPRITE_PHASE | SPRITE_NATIVE_SIZE | SPRITE_ADDITIVE, kSheetColumns, kSheetRows);
}

void CEffect::drawSheet(float boardX, int flags, int columns, int rows) {
    // The share played so far: frame 4 of 16 gives 0.25, where integer division would give 0.
    // frameCount must not be 0.
    float phase = static_cast<float>(frame) / static_cast<float>(frameCount);
    DrawAnimatedSprite(GetTexture(imagePath.c_str()), BoardToWindowX(boardX), BoardToWindowY(y),
                       BoardWidthToWindow(size), BoardHeightToWindow(size), flags, columns, rows,
                       phase, kNoTint);
}
