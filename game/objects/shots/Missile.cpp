// The missile: its hit from its tip, its blast and its trail.
#include "game/objects/shots/Missile.h"

#include <cmath>

#include "engine/MusicManager.h"
#include "game/Game.h"
#include "game/objects/EffectQuality.h"
#include "game/objects/HitSide.h"
#include "game/objects/Target.h"
#include "game/objects/balls/BallKind.h"
#include "game/objects/particles/Trail.h"

namespace {

// Flies the paddle's missile with the base bullet's upward steps, but tests targets from its tip
// and adds a blast and a trail. The base flight passes both bricks and robots through hitBricks,
// so the override here serves both lists. tipMeets holds the box test apart from the hit, so that
// a derived missile can widen it.
constexpr float kTipHeight = 5.0f;
constexpr float kTipHalfWidth = 0.5f;
constexpr float kVerticalReach = 0.1f;

constexpr float kTrailDrop = 2.0f;
constexpr float kTrailSize = 3.0f;
constexpr float kTrailSpread = 0.5f;
constexpr float kTrailRate = 13.5f;
constexpr uint32_t kTrailStartColour = 0xFF0000;
constexpr uint32_t kTrailColour = 0xFF7F00;

}  // namespace

CMissile::CMissile(float x, float y, float z, int32_t withSound) : CBullet(x, y, z, 0) {
    setModel("missile.x");
    if (withSound) CMissile::playSound();
}

void CMissile::tick(float) {
    // A new trail system is added on every tick, with no points in it when none is due.
    gGame->particleSystems.push_back(
        new CTrail(x, y - kTrailDrop, z, kTrailSize, kTrailSpread, kTrailRate,
                   TrailPointDue(gGame->frameCounter) ? 1 : 0, kTrailStartColour, kTrailColour));
}

void CMissile::draw(int32_t layer) {
    CGameObject::draw(layer);
}

// The target's centre is read before the hit, which may take it off the board.
int32_t CMissile::hitBricks(std::vector<CTarget*> targets) {
    for (CTarget* target : targets) {
        const float targetX = target->x;
        const float targetY = target->y;
        if (!hitTest(target)) continue;
        gGame->explodeAt(targetX, targetY, true);
        gGame->markShotDead(this);
        return 1;
    }
    return 0;
}

bool CMissile::tipMeets(const CTarget& target, float extraWidth) const {
    const float halfWidth = target.halfWidth + extraWidth;
    // A missile at y 40 has its tip at 45. A target at 46 with halfHeightDown 1 gives 1 - 1 = 0,
    // below the reach of 0.1, so the heights meet.
    return std::fabs(y + kTipHeight - target.y) - target.halfHeightDown < kVerticalReach &&
           target.x - halfWidth < x + kTipHalfWidth && target.x + halfWidth > x - kTipHalfWidth;
}

int32_t CMissile::hitTest(CTarget* target) {
    if (!tipMeets(*target, 0.0f)) return 0;
    target->ballHit(BALL_FIRE, SIDE_BOTTOM, 0.0f);
    return 1;
}

void CMissile::playSound() {
    PlaySoundEvent("missile.wav");
}
