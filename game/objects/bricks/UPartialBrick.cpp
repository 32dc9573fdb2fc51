// The upside-down partial brick: worn away from above, drawn turned half round.
#include "game/objects/bricks/UPartialBrick.h"

#include "engine/GraphicsEngine.h"
#include "engine/MusicManager.h"
#include "game/Game.h"
#include "game/objects/BoardCoordinates.h"
#include "game/objects/HitSide.h"
#include "game/objects/balls/BallKind.h"

namespace {

constexpr float kHalfTurn = 3.1415927f;
constexpr float kSpriteSize = 5.0f;  // passed, but the native size applies

}  // namespace

CUPartialBrick::CUPartialBrick(float x, float y, float z, const std::string& suffix)
    : CBrick(x, y, z, 1, 1) {
    setModel(modelOf("partialbrick1", suffix).c_str());
    models.push_back(modelOf("partialbrick3", suffix));
    models.push_back(modelOf("partialbrick2", suffix));
}

// The partial brick's images, upside down.
void CUPartialBrick::draw(int32_t) {
    if (!texture) return;
    DrawSprite(texture, BoardToWindowX(x), BoardToWindowY(y), BoardWidthToWindow(kSpriteSize),
               BoardHeightToWindow(kSpriteSize), 0.0f, 0.0f, 1.0f, 1.0f, kNoTint,
               SPRITE_NORMAL | SPRITE_NATIVE_SIZE, kHalfTurn);
}

void CUPartialBrick::damage() {
    if (!showNextLook()) return;
    halfHeightUp /= 2.0f;
}

// Fire, plasma and missiles destroy it from any side; a usual ball wears it
// only from above, and bullets, which hit from below, never do.
float CUPartialBrick::ballHit(int32_t kind, int32_t side, float slope) {
    if (kind != BALL_USUAL) destroy();
    if (side == SIDE_TOP) {
        PlaySoundEvent("ballrect.wav");
        if (kind == BALL_USUAL) damage();
    } else {
        PlaySoundEvent("ballalwaysbrick.wav");
    }
    return -slope;
}
