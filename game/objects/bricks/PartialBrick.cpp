// The partial brick: worn away from its bottom face, three hits there destroy it.
#include "game/objects/bricks/PartialBrick.h"

#include "engine/MusicManager.h"
#include "game/Game.h"
#include "game/objects/HitSide.h"
#include "game/objects/balls/BallKind.h"

CPartialBrick::CPartialBrick(float x, float y, float z, const std::string& suffix)
    : CBrick(x, y, z, 1, 1) {
    setModel(modelOf("partialbrick1", suffix).c_str());
    models.push_back(modelOf("partialbrick3", suffix));
    models.push_back(modelOf("partialbrick2", suffix));
}

void CPartialBrick::damage() {
    if (models.empty()) PlaySoundEvent("ballrect.wav");
    if (!showNextLook()) return;
    halfHeightDown /= 2.0f;
    PlaySoundEvent("semibrick.wav");
}

// Fire, plasma and missiles destroy it from any side; a usual ball or a
// bullet wears it only from below.
float CPartialBrick::ballHit(int32_t kind, int32_t side, float slope) {
    if (kind != BALL_USUAL) destroy();
    if (side == SIDE_BOTTOM) {
        if (kind == BALL_USUAL) damage();
    } else {
        PlaySoundEvent("ballalwaysbrick.wav");
    }
    return -slope;
}
