/*
 * Flies and bounces as CBall does, with its own model and trail colours handed to the base
 * constructors; CBall::tick calls the emitTrail override, which passes a rate of 2 where the usual
 * ball passes 4.
 */
#include "game/objects/FireBall.h"

namespace {

const CBall::Look kFireLook = {"fireball.x", 0xFF0000, 0xFF7F00};

}  // namespace

CFireBall::CFireBall(float x, float y, float slope, float intercept, float speed, int32_t held,
                     int32_t leaving, float previousStep)
    : CBall(kFireLook, x, y, slope, intercept, speed, held, leaving, previousStep) {}

CFireBall::CFireBall(float x, float y, float z, float slope, float intercept, int32_t direction,
                     float speed, int32_t held, int32_t leaving, float previousStep)
    : CBall(kFireLook, x, y, z, slope, intercept, direction, speed, held, leaving, previousStep) {}

void CFireBall::emitTrail() {
    emitTrailPoint(2.0f);
}
