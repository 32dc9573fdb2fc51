// The bullet's flight in half-unit steps and the first target it meets.
#include "game/objects/shots/Bullet.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/GraphicsEngine.h"
#include "engine/MusicManager.h"
#include "game/Game.h"
#include "game/objects/BoardCoordinates.h"
#include "game/objects/HitSide.h"
#include "game/objects/Target.h"
#include "game/objects/balls/BallKind.h"

namespace {

constexpr float kPeriod = 0.01f;
constexpr float kChangeLimit = 0.03f;
// Shots test their targets after every step of this length at most.
constexpr float kLongestStep = 0.5f;
// A player shot this far above the top wall has left the field.
constexpr float kAboveTheField = 10.0f;
constexpr float kSpriteSize = 5.0f;
// Shots meet a target whose box they touch within this height.
constexpr float kVerticalReach = 0.1f;

}  // namespace

CBullet::CBullet(float x, float y, float z, int32_t withSound)
    : speed(gGame->BulletSpeed, -1.0f, gGame->BulletSpeed, gGame->BulletSpeed, kChangeLimit,
            kPeriod),
      imagePath("Graphics\\bullet.jpg") {
    this->x = x;
    this->y = y;
    this->z = z;
    period = kPeriod;
    if (withSound) CBullet::playSound();
}

void CBullet::move(float dt) {
    flyUp(speed(dt));
}

// The lists are copied before each test, since a hit may change them.
void CBullet::flyUp(float distance) {
    while (distance > 0.0f) {
        y += std::min(distance, kLongestStep);
        distance -= kLongestStep;
        if (y > FieldBorders[1] + kAboveTheField) {
            gGame->markShotDead(this);
            return;
        }
        if (hitBricks(gGame->bricks)) return;
        if (hitRobots(gGame->robots)) return;
    }
}

void CBullet::draw(int32_t) {
    DrawSprite(GetTexture(imagePath.c_str()), BoardToWindowX(x), BoardToWindowY(y),
               BoardWidthToWindow(kSpriteSize), BoardHeightToWindow(kSpriteSize), 0.0f, 0.0f, 1.0f,
               1.0f, kNoTint, SPRITE_ADDITIVE | SPRITE_NATIVE_SIZE, 0.0f);
}

int32_t CBullet::hitFirst(const std::vector<CTarget*>& targets) {
    for (CTarget* target : targets) {
        if (!hitTest(target)) continue;
        gGame->markShotDead(this);
        return 1;
    }
    return 0;
}

int32_t CBullet::hitBricks(std::vector<CTarget*> targets) {
    return hitFirst(targets);
}

int32_t CBullet::hitRobots(std::vector<CTarget*> targets) {
    return hitBricks(std::move(targets));
}

int32_t CBullet::hitTest(CTarget* target) {
    if (std::fabs(y - target->y) - target->halfHeightDown >= kVerticalReach) return 0;
    if (!(target->x - target->halfWidth < x && x < target->x + target->halfWidth)) return 0;
    target->ballHit(BALL_USUAL, SIDE_BOTTOM, 0.0f);
    return 1;
}

void CBullet::playSound() {
    PlaySoundEvent("bullet.wav");
}
