// What every brick shares: its box, wobble and run, fuse, answers to hits and count.
#include "game/objects/bricks/Brick.h"

#include <cmath>
#include <iterator>
#include <utility>

#include "engine/MusicManager.h"
#include "engine/Random.h"
#include "game/Game.h"
#include "game/objects/balls/BallKind.h"
#include "game/objects/particles/Flame.h"

namespace {

constexpr float kStillPeriod = 0.1f;
constexpr float kHalfWidth = 2.5f;
constexpr float kHalfHeight = 1.5f;
constexpr int32_t kBaseScore = 5;

// Left, up, right and down: around a square of 0.1 units and back every eight ticks.
const BrickPoint kWobbleOffsets[CBrick::kWobbleSteps] = {
    {-0.05f, 0.0f, 0.0f}, {-0.05f, 0.0f, 0.0f}, {0.0f, 0.05f, 0.0f},  {0.0f, 0.05f, 0.0f},
    {0.05f, 0.0f, 0.0f},  {0.05f, 0.0f, 0.0f},  {0.0f, -0.05f, 0.0f}, {0.0f, -0.05f, 0.0f},
};

}  // namespace

CBrick::CBrick(float x, float y, float z, int32_t hitPoints, int32_t counted) {
    period = kStillPeriod;
    this->x = x;
    this->y = y;
    this->z = z;
    this->hitPoints = hitPoints;
    halfWidth = kHalfWidth;
    halfHeightUp = kHalfHeight;
    halfHeightDown = kHalfHeight;
    wobble.assign(std::begin(kWobbleOffsets), std::end(kWobbleOffsets));
    wobbleIndex = RandomInt(0, kWobbleSteps - 1);
    if (counted) ++BricksLeft;
}

void CBrick::tick(float) {
    if (moving) {
        stepMotion();
    } else {
        stepWobble();
    }
    burnFuse();
}

void CBrick::stepMotion() {
    float dx = motionTo.x - motionFrom.x;
    float dy = motionTo.y - motionFrom.y;
    float length = std::sqrt(dx * dx + dy * dy);
    // Two end points in one place give no direction: the brick stands.
    if (length == 0.0f) return;
    float factor = 1.0f / (length / motionSpeed);
    float stepX = dx * factor;
    float stepY = dy * factor;
    x += stepX;
    y += stepY;
    // Snaps onto the end point on the tick whose distance left is no longer
    // than one step, and turns back.
    if (std::fabs(stepX) >= std::fabs(x - motionTo.x) &&
        std::fabs(stepY) >= std::fabs(y - motionTo.y)) {
        x = motionTo.x;
        y = motionTo.y;
        std::swap(motionFrom, motionTo);
    }
}

void CBrick::stepWobble() {
    x += wobble[wobbleIndex].x;
    y += wobble[wobbleIndex].y;
    wobbleIndex = (wobbleIndex + 1) % kWobbleSteps;
}

void CBrick::burnFuse() {
    if (!fuseLit) return;
    if (fuseTime < 0.0f) {
        fuseTime = -1.0f;
        destroy();
    } else {
        fuseTime -= period;
    }
}

void CBrick::countDestroyed() {
    --BricksLeft;
}

void CBrick::destroy() {
    if (dead) return;  // already destroyed in this frame: scores and acts once
    emitFlame();
    dead = 1;
    gGame->score += kBaseScore;
}

void CBrick::vanish() {
    destroy();
}

bool CBrick::showNextLook() {
    if (models.empty()) {
        gGame->score += 5;
        CBrick::damage();
        return false;
    }
    setModel(models.back().c_str());
    models.pop_back();
    return true;
}

void CBrick::damage() {
    if (hitPoints == 1) {
        destroy();
    } else {
        --hitPoints;
    }
}

void CBrick::playHitSound() {
    PlaySoundEvent("ballrect.wav");
}

void CBrick::fireHit() {
    destroy();
}

float CBrick::ballHit(int32_t kind, int32_t, float slope) {
    playHitSound();
    if (kind != BALL_USUAL) {
        destroy();
    } else {
        damage();
    }
    return -slope;
}

std::string CBrick::modelOf(const char* base, const std::string& suffix) {
    return base + suffix + ".x";
}

void CBrick::emitFlame() {
    gGame->particleSystems.push_back(new CFlame(x, y, z));
}
