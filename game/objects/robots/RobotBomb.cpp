// The bomb robot: its flight across the field, its bombs and its returns.
#include "game/objects/robots/RobotBomb.h"

#include <cmath>
#include <memory>

#include "engine/Random.h"
#include "game/Game.h"
#include "game/objects/shots/EnemyBomb.h"

CRobotBomb::CRobotBomb(float x, float y, float z, const std::vector<float>& pathX,
                       const std::vector<float>& pathY, float speed, const std::string& suffix,
                       float width, float height, int32_t hitPoints, int32_t firePeriod)
    : CRobotOkr(x, y, z, pathX, pathY, speed, suffix, width, height, hitPoints) {
    setKindModel("robot-bomb");
    this->firePeriod = firePeriod;
    points = kFiringPoints;
}

bool CRobotBomb::withinFlight() const {
    const float margin = 3.0f * halfWidth;
    if (speedFunctor.speed > 0.0f) return x < FieldBorders[2] + margin;
    return x > FieldBorders[0] - margin;
}

void CRobotBomb::tick(float) {
    if (withinFlight()) {
        fireNowAndThen();
    } else if (RandomInt(1, firePeriod) == 1) {
        comeBack();
    }
}

// The speed functor holds the change of its step, so a robot that turns from
// flying right to flying left first drifts on outward for a few frames.
void CRobotBomb::comeBack() {
    if (RandomInt(1, 2) == 1) {
        x = FieldBorders[0] - halfWidth;
        speedFunctor.speed = std::fabs(speedFunctor.speed);
    } else {
        x = FieldBorders[2] + halfWidth;
        speedFunctor.speed = -std::fabs(speedFunctor.speed);
    }
}

void CRobotBomb::move(float dt) {
    if (withinFlight()) x += speedFunctor(dt);
}

void CRobotBomb::fire() {
    gGame->addShot(std::make_unique<CEnemyBomb>(x, y - halfHeightDown - kShotDrop, z - kShotDepth));
}
