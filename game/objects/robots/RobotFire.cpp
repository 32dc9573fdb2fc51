// The firing robot and the bullets it shoots at the paddle.
#include "game/objects/robots/RobotFire.h"

#include <memory>

#include "game/Game.h"
#include "game/objects/shots/EnemyBullet.h"

// Builds a path robot whose inherited tick calls fire at random, on average once in firePeriod
// ticks.
CRobotFire::CRobotFire(float x, float y, float z, const std::vector<float>& pathX,
                       const std::vector<float>& pathY, float speed, const std::string& suffix,
                       float width, float height, int32_t hitPoints, int32_t firePeriod)
    : CRobot(x, y, z, pathX, pathY, speed, suffix, width, height, hitPoints) {
    setKindModel("robot-fire");
    // Must follow the base constructor, which puts in the default period.
    this->firePeriod = firePeriod;
    points = kFiringPoints;
}

void CRobotFire::fire() {
    // From y 50 with a box 4 high, the bullet starts at 47.
    gGame->addShot(
        std::make_unique<CEnemyBullet>(x, y - halfHeightDown - kShotDrop, z - kShotDepth, 1));
}
