// The Always brick: only fire, plasma, missiles, blasts and the level's end take it away.
#include "game/objects/bricks/AlwaysBrick.h"

#include "engine/MusicManager.h"
#include "game/Game.h"

CAlwaysBrick::CAlwaysBrick(float x, float y, float z, const std::string& suffix)
    : CBrick(x, y, z, 1, 0) {
    setModel(modelOf("alwaysbrick", suffix).c_str());
}

void CAlwaysBrick::countDestroyed() {}

void CAlwaysBrick::destroy() {
    if (dead) return;  // already destroyed in this frame: scores and acts once
    gGame->score += 10;
    emitFlame();
    dead = 1;
}

void CAlwaysBrick::damage() {}

void CAlwaysBrick::playHitSound() {
    PlaySoundEvent("ballalwaysbrick.wav");
}
