#include "game/objects/Ball.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "engine/GraphicsEngine.h"
#include "engine/MusicManager.h"
#include "engine/Random.h"
#include "game/Game.h"
#include "game/objects/BoardCoordinates.h"
#include "game/objects/EffectQuality.h"
#include "game/objects/ParticleSystem.h"
#include "game/objects/Trail.h"

namespace {

const CBall::Look kUsualLook = {"ball.x", 0x3F3FFF, 0x7F7FFF};

constexpr float kTickPeriod = 0.01f;  // seconds; the ball's speeds count in it
constexpr float kRadius = 1.2f;
// New balls fly a little in front of the bricks, which stand at depth 65.
constexpr float kNewBallDepth = 65.0f - 4.0f;
constexpr float kSpeedChangeSteps = 5.0f;  // DBallSpeed steps of the first limited frame

// The flight is cut into steps no longer than this, well under the ball's
// diameter of 2.4, so that no brick is flown through.
constexpr float kMaxFlightStep = 0.5f;
// A ball put back inside a wall stands this far from it.
constexpr float kWallGap = 0.01f;

constexpr float kSteepestSlope = 10.0f;
// A slope this flat or flatter asks setSlope for a reflection.
constexpr float kReflectionSlope = 0.1f;
constexpr float kReflectionDrift = 0.1f;

constexpr float kTwoPi = 6.2831855f;
constexpr int kSpinFrames = 16;

constexpr float kLostBelowY = -5.0f;

constexpr uint32_t kSparkColour = 0x7F7FFF;
constexpr float kSparkSize = 2.0f;
constexpr float kSparkSpread = 7.0f;
constexpr float kBottomSparkSpread = 5.0f;
constexpr float kSparkRate = 0.75f;
const char* const kParticleTexture = "Graphics\\particle.jpg";

constexpr float kTrailSize = 4.0f;
constexpr float kTrailSpreadInside = 0.5f;  // the trail keeps this far inside the rim

constexpr float kDecorativeTrailPeriod = 0.007f;

// Without 3D hardware the trails thin out: one frame in 1 / TrailFactor
// carries a trail point.
bool TrailPointDue() {
    const int every = static_cast<int>(1.0f / EffectQuality.TrailFactor);
    return gGame->frameCounter % every == 0;
}

// Reflections drift away from a flat line while the slope is moderate, and
// back from a steep one.
float Reflected(float slope, float drift) {
    if (std::fabs(slope) < kSteepestSlope) {
        return slope < 0.0f ? std::fabs(slope) + drift : -(slope + drift);
    }
    return slope < 0.0f ? std::fabs(slope) - drift : -(slope - drift);
}

void PlayWallSound() {
    PlaySoundById(GetSoundEvent("ballwall.wav"), 0);
}

}  // namespace

float CBall::decorativeTrailTimer = 0.0f;

CBall::CBall(float x, float y, float slope, float intercept, float speed, int32_t held,
             int32_t leaving, float previousStep)
    : CBall(kUsualLook, x, y, slope, intercept, speed, held, leaving, previousStep) {}

CBall::CBall(float x, float y, float z, float slope, float intercept, int32_t direction,
             float speed, int32_t held, int32_t leaving, float previousStep)
    : CBall(kUsualLook, x, y, z, slope, intercept, direction, speed, held, leaving, previousStep) {}

CBall::CBall(const Look& look, float x, float y, float slope, float intercept, float speed,
             int32_t held, int32_t leaving, float previousStep)
    : CBall(look, x, y, kNewBallDepth, slope, intercept, 1, speed, held, leaving, previousStep) {}

CBall::CBall(const Look& look, float x, float y, float z, float slope, float intercept,
             int32_t direction, float speed, int32_t held, int32_t leaving, float previousStep)
    : speedFunctor(speed, previousStep, gGame->MaxBallSpeed, gGame->MinBallSpeed,
                   kSpeedChangeSteps * gGame->DBallSpeed, kTickPeriod),
      radius(kRadius),
      trailColourA(look.trailColourA),
      trailColourB(look.trailColourB),
      held(held),
      leaving(leaving),
      slope(slope),
      intercept(intercept),
      direction(direction) {
    period = kTickPeriod;
    this->x = x;
    this->y = y;
    this->z = z;
    setModel(look.model);
}

void CBall::tick(float) {
    emitTrail();
    if (y < kLostBelowY) gGame->ballLost(this);
}

void CBall::move(float dt) {
    if (held || leaving || !(dt > 0.0f)) return;
    speedUp(dt);
    const float startSlope = slope;
    float distance = speedFunctor(dt);
    if (!(distance > 0.0f)) return;  // NaN included
    do {
        const float step = std::min(distance, kMaxFlightStep);
        const float rest = distance - kMaxFlightStep;
        advance(step, startSlope);
        // The paddle contact comes in here: stepOutOfDevice, remembering
        // whether the ball touched the paddle (ball collisions, not built yet).
        bounceOffWalls();
        updateSpin(dt);
        // The brick and robot contacts come in here: hitBricks with a copy of
        // the game's brick list, then hitRobots with a copy of its robot list,
        // and bounceOffDevice when the paddle was touched above (ball
        // collisions, not built yet).

        // A distance too large to count down in half units (an endless one from
        // absurd settings) would never end the frame: it flies one step only.
        if (!(rest < distance)) break;
        distance = rest;
    } while (distance > 0.0f && !held && !leaving);
}

void CBall::draw(int32_t) {
    if (!texture) return;
    const float phase = 1.0f - spinAngle / kTwoPi;
    DrawAnimatedSprite(texture, BoardToWindowX(x), BoardToWindowY(y),
                       BoardWidthToWindow(2.0f * radius), BoardHeightToWindow(2.0f * radius),
                       SPRITE_NORMAL | SPRITE_NATIVE_SIZE | SPRITE_PHASE, kSpinFrames, 1, phase,
                       kNoTint);
}

void CBall::emitTrail() {
    emitTrailPoint(4.0f);
}

void CBall::setSlope(float s) {
    const float drift = kReflectionDrift * static_cast<float>(RandomInt(0, 2));
    if (s > kSteepestSlope) s = kSteepestSlope;
    slope = std::fabs(s) > kReflectionSlope ? s : Reflected(slope, drift);
    updateIntercept();
}

void CBall::updateSpin(float dt) {
    const float turn = dt / period * gGame->DBallRotationAngle;
    spinAngle += slope < 0.0f ? turn : -turn;
    if (spinAngle > kTwoPi) spinAngle -= kTwoPi;
    if (spinAngle < 0.0f) spinAngle += kTwoPi;
}

void CBall::moveDecorative(float dt) {
    advance(speedFunctor(dt), slope);
    decorativeTrailTimer += dt;
    if (decorativeTrailTimer < kDecorativeTrailPeriod) return;
    emitTrail();
    decorativeTrailTimer -= kDecorativeTrailPeriod;
    if (decorativeTrailTimer > kDecorativeTrailPeriod) decorativeTrailTimer = 0.0f;
}

void CBall::emitTrailPoint(float rate) {
    const int32_t count = TrailPointDue() ? 1 : 0;
    addParticleSystem(new (std::nothrow) CTrail(x, y, z, kTrailSize, radius - kTrailSpreadInside,
                                                rate, count, trailColourA, trailColourB));
}

void CBall::addParticleSystem(CEntity* system) {
    if (system) gGame->particleSystems.push_back(system);
}

// DBallSpeed a second at the tick period of 0.01 s.
void CBall::speedUp(float dt) {
    float& speed = speedFunctor.speed;
    speed += gGame->DBallSpeed * dt / period * 0.01f;
    if (speed > speedFunctor.maximum) speed = speedFunctor.maximum;
}

void CBall::advance(float distance, float startSlope) {
    x += distance * static_cast<float>(direction) / std::sqrt(startSlope * startSlope + 1.0f);
    y = slope * x + intercept;
}

// Top first, so that a ball in a corner meets both walls in one step. The
// bottom wall stands only while the Wall bonus holds; a ball already more than
// a radius below its line falls on.
void CBall::bounceOffWalls() {
    const float left = FieldBorders[0];
    const float top = FieldBorders[1];
    const float right = FieldBorders[2];
    if (y > top) {
        y = top - kWallGap;
        reflectAtWall(x, top + radius, kSparkSpread);
    }
    if (FieldBorders.size() > 3) {
        const float bottom = FieldBorders[3];
        if (bottom - radius < y && y < bottom) {
            y = bottom + kWallGap;
            reflectAtWall(x, bottom - radius, kBottomSparkSpread);
        }
    }
    if (x > right) {
        x = right - kWallGap;
        direction = -direction;
        reflectAtWall(right + radius, y, kSparkSpread);
    }
    if (x < left) {
        x = left + kWallGap;
        direction = -direction;
        reflectAtWall(left - radius, y, kSparkSpread);
    }
}

void CBall::reflectAtWall(float sparkX, float sparkY, float sparkSpread) {
    updateIntercept();
    setSlope(0.0f);
    addSparks(sparkX, sparkY, sparkSpread);
    PlayWallSound();
}

void CBall::addSparks(float sparkX, float sparkY, float spread) {
    addParticleSystem(new (std::nothrow) CParticleSystem(
        sparkX, sparkY, z, kSparkSize, spread, kSparkRate, EffectQuality.SparkParticles,
        kSparkColour, kSparkColour, kParticleTexture));
}

void CBall::updateIntercept() {
    intercept = y - slope * x;
}
