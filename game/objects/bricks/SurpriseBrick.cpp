// The surprise brick: its bonus falls at the first hit, the second destroys it.
#include "game/objects/bricks/SurpriseBrick.h"

#include <memory>
#include <utility>

#include "game/Game.h"
#include "game/objects/bonuses/BigBonus.h"
#include "game/objects/bonuses/BulletBonus.h"
#include "game/objects/bonuses/FastBonus.h"
#include "game/objects/bonuses/FireBallBonus.h"
#include "game/objects/bonuses/LifeBonus.h"
#include "game/objects/bonuses/MagnetBonus.h"
#include "game/objects/bonuses/MissileBonus.h"
#include "game/objects/bonuses/PlasmaBonus.h"
#include "game/objects/bonuses/SevenBallsBonus.h"
#include "game/objects/bonuses/ShieldBonus.h"
#include "game/objects/bonuses/SlowBonus.h"
#include "game/objects/bonuses/SmallBonus.h"
#include "game/objects/bonuses/SuperMissileBonus.h"
#include "game/objects/bonuses/ThreeBallsBonus.h"
#include "game/objects/bonuses/UsualBallBonus.h"
#include "game/objects/bonuses/WallBonus.h"

namespace {

constexpr int32_t kFull = 2;  // hit points while the bonus is inside
constexpr int32_t kHalfScore = 5;

template <typename Bonus>
CBonus* Make(float x, float y, float z) {
    return new Bonus(x, y, z);
}

struct BonusKind {
    const char* name;
    CBonus* (*make)(float x, float y, float z);
};

// The names a level gives its surprise bricks, compared whole and
// case-sensitively.
const BonusKind kBonusKinds[] = {
    {"Life", Make<CLifeBonus>},
    {"Slow", Make<CSlowBonus>},
    {"Fast", Make<CFastBonus>},
    {"3", Make<CThreeBallsBonus>},
    {"7", Make<CSevenBallsBonus>},
    {"Small", Make<CSmallBonus>},
    {"Big", Make<CBigBonus>},
    {"Plasma", Make<CPlasmaBonus>},
    {"Bullet", Make<CBulletBonus>},
    {"Missile", Make<CMissileBonus>},
    {"SuperMissile", Make<CSuperMissileBonus>},
    {"Magnet", Make<CMagnetBonus>},
    {"Shield", Make<CShieldBonus>},
    {"Wall", Make<CWallBonus>},
    {"FireBall", Make<CFireBallBonus>},
    {"UsualBall", Make<CUsualBallBonus>},
};

// The bonus of the name at the board point, or null for a name of none.
CBonus* MakeBonus(const std::string& name, float x, float y, float z) {
    for (const BonusKind& kind : kBonusKinds) {
        if (name == kind.name) return kind.make(x, y, z);
    }
    return nullptr;
}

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
    if (dead) return;  // already destroyed in this frame: scores and acts once
    if (hitPoints == kFull) dropSurprise();
    hitPoints = 0;
    gGame->score += kHalfScore;
    emitFlame();
    dead = 1;
    gGame->score += kHalfScore;
}

void CSurpriseBrick::dropSurprise() {
    std::unique_ptr<CBonus> bonus(MakeBonus(bonusName, x, y, z));
    if (bonus) gGame->addBonus(std::move(bonus));
}
