// The fire ball: its trail and the blast of the first brick it meets.
#include "game/objects/balls/FireBall.h"

#include "game/Game.h"
#include "game/objects/HitSide.h"
#include "game/objects/Target.h"
#include "game/objects/balls/BallKind.h"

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

void CFireBall::hitRobots(std::vector<CTarget*> robots) {
    CTarget* robot = firstRobotTouched(robots);
    if (!robot) return;
    bounceOffRobot(robot);
    robot->ballHit(BALL_FIRE, SIDE_NONE, 0.0f);
    robot->playHitSound();
}

// The struck brick is purged before the blast, so that the blast does not
// meet it again; the blast centres on where it stood. The later bricks of the
// copy are not met in this step: the blast has changed the board around them.
void CFireBall::hitBricks(std::vector<CTarget*> bricks) {
    for (CTarget* brick : bricks) {
        const float brickX = brick->x;
        const float brickY = brick->y;
        if (!collideWithBrick(brick)) continue;
        gGame->removeDeadObjects();
        gGame->explodeAt(brickX, brickY, true);
        break;
    }
    emitBounceSparks();
}

float CFireBall::strikeBrick(int32_t side, CTarget* brick) {
    return brick->ballHit(BALL_FIRE, side, slope);
}
