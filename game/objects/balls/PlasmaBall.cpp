// The plasma ball: its bursts and its line kept through what it strikes.
#include "game/objects/balls/PlasmaBall.h"

#include <new>

#include "game/objects/EffectQuality.h"
#include "game/objects/HitSide.h"
#include "game/objects/Target.h"
#include "game/objects/balls/BallKind.h"
#include "game/objects/particles/ParticleSystem.h"

namespace {

// Gives the ball its own look, trail and strikes, while flight and contact finding stay with the
// base class. Bricks and robots are hit as BALL_PLASMA through ballHit, and the slope a brick
// answers with is dropped by the face methods, so striking does not turn the ball.
const CBall::Look kPlasmaLook = {"plasmaball.x", 0x7FFF7F, 0x3FFF3F};

constexpr float kBurstSize = 3.0f;
// At the default radius of 1.2 the spread is 1.2 * 4 = 4.8.
constexpr float kBurstSpreadPerRadius = 4.0f;
constexpr float kBurstRate = 3.5f;

}  // namespace

CPlasmaBall::CPlasmaBall(float x, float y, float slope, float intercept, float speed, int32_t held,
                         int32_t leaving, float previousStep)
    : CBall(kPlasmaLook, x, y, slope, intercept, speed, held, leaving, previousStep) {}

CPlasmaBall::CPlasmaBall(float x, float y, float z, float slope, float intercept, int32_t direction,
                         float speed, int32_t held, int32_t leaving, float previousStep)
    : CBall(kPlasmaLook, x, y, z, slope, intercept, direction, speed, held, leaving, previousStep) {
}

void CPlasmaBall::emitTrail() {
    // If the allocation fails, new yields null and addParticleSystem leaves it out.
    addParticleSystem(new (std::nothrow) CParticleSystem(
        x, y, z, kBurstSize, radius * kBurstSpreadPerRadius, kBurstRate,
        EffectQuality.PlasmaTrailParticles, trailColourA, trailColourB, "Graphics\\particle.jpg"));
}

void CPlasmaBall::hitRobots(std::vector<CTarget*> robots) {
    // The search also steps the ball back along its line; without bounceOffRobot, slope and
    // direction stay unchanged.
    CTarget* robot = firstRobotTouched(robots);
    if (!robot) return;
    robot->ballHit(BALL_PLASMA, SIDE_NONE, 0.0f);
    robot->playHitSound();
}

float CPlasmaBall::strikeBrick(int32_t side, CTarget* brick) {
    return brick->ballHit(BALL_PLASMA, side, slope);
}

void CPlasmaBall::hitLeftOrRightFace(CTarget* brick, float, float) {
    strikeBrick(SIDE_NONE, brick);
}

void CPlasmaBall::hitTopOrBottomFace(CTarget* brick, float, float) {
    strikeBrick(SIDE_NONE, brick);
}

void CPlasmaBall::emitBounceSparks() {}
