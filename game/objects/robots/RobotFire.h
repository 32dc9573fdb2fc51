#pragma once
// The firing robot.
#include <cstdint>
#include <string>
#include <vector>

#include "game/objects/robots/Robot.h"

// A path robot that shoots enemy bullets down at the paddle; 30 points.
class CRobotFire : public CRobot {
public:
    CRobotFire(float x, float y, float z, const std::vector<float>& pathX,
               const std::vector<float>& pathY, float speed, const std::string& suffix, float width,
               float height, int32_t hitPoints, int32_t firePeriod);

    // An enemy bullet from just below the robot.
    void fire() override;
};
