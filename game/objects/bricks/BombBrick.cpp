// The bomb brick: it goes off at any hit and lights the fuses around it.
#include "game/objects/bricks/BombBrick.h"

#include <memory>

#include "engine/MusicManager.h"
#include "game/Game.h"
#include "game/objects/effects/Explosion.h"

namespace {

constexpr int32_t kHalfScore = 5;
constexpr float kExplosionSize = 10.0f;
constexpr float kExplosionFramePeriod = 0.01f;

}  // namespace

CBombBrick::CBombBrick(float x, float y, float z, const std::string& suffix)
    : CBrick(x, y, z, 1, 1) {
    setModel(modelOf("bombbrick", suffix).c_str());
}

// The blast lights the bomb's own fuse too; the bomb is already gone when it
// would burn down.
void CBombBrick::destroy() {
    if (dead) return;  // already destroyed in this frame: scores and acts once
    gGame->score += kHalfScore;
    PlaySoundEvent("explode.wav");
    gGame->addEffect(std::make_unique<CExplosion>(x, y, z, "Graphics\\explosion.jpg",
                                                  kExplosionSize, kExplosionFramePeriod));
    gGame->explodeAt(x, y, false);
    emitFlame();
    dead = 1;
    gGame->score += kHalfScore;
}

void CBombBrick::damage() {
    destroy();
}
