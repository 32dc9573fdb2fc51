#include "game/objects/SurpriseBrick.h"

#include "game/Game.h"

namespace {

constexpr int32_t kFull = 2;  // hit points while the bonus is inside
constexpr int32_t kHalfScore = 5;

}  // namespace

CSurpriseBrick::CSurpriseBrick(float x, float y, float z, const std::string& bonusName,
                               const std::string& suffix)
    : CBrick(x, y, z, 1, 1),
      bonusName(bonusName),
      emptyModel(modelOf("emptysurprisebrick", suffix)) {
    setModel(modelOf("surprisebrick", suffix).c_str());
    hitPoints = kFull;
}

// The hit that empties the brick scores nothing.
void CSurpriseBrick::damage() {
    if (hitPoints == 1) {
        destroy();
        return;
    }
    if (hitPoints == kFull) dropSurprise();
    emitFlame();
    setModel(emptyModel.c_str());
    --hitPoints;
}

void CSurpriseBrick::destroy() {
    if (hitPoints == kFull) dropSurprise();
    hitPoints = 0;
    gGame->score += kHalfScore;
    emitFlame();
    dead = 1;
    gGame->score += kHalfScore;
}

void CSurpriseBrick::dropSurprise() {
    // The bonus falls from here once the bonuses are in the game: the name is
    // compared whole and case-sensitively with "Life", "Slow", "Fast", "3",
    // "7", "Small", "Big", "Plasma", "Bullet", "Missile", "SuperMissile",
    // "Magnet", "Shield", "Wall", "FireBall" and "UsualBall", and the bonus of
    // the equal one is made at (x, y, z) and handed to gGame->addBonus.
}
