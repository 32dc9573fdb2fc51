// The super missile, flying on through what it hits.
#include "game/objects/shots/SuperMissile.h"

#include "engine/MusicManager.h"
#include "game/objects/HitSide.h"
#include "game/objects/Target.h"
#include "game/objects/balls/BallKind.h"

namespace {
constexpr float kExtraWidth = 0.2f;
}  // namespace

CSuperMissile::CSuperMissile(float x, float y, float z) : CMissile(x, y, z, 0) {
    setModel("supermissile.x");
    CSuperMissile::playSound();
}

// The hit ends the flight of this frame, but not the super missile.
int32_t CSuperMissile::hitBricks(std::vector<CTarget*> targets) {
    for (CTarget* target : targets) {
        if (hitTest(target)) return 1;
    }
    return 0;
}

int32_t CSuperMissile::hitTest(CTarget* target) {
    if (!tipMeets(*target, kExtraWidth)) return 0;
    target->ballHit(BALL_PLASMA, SIDE_NONE, 0.0f);
    return 1;
}

void CSuperMissile::playSound() {
    PlaySoundEvent("supermissile.wav");
}
