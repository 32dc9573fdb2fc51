#pragma once
// The Okr robot.
#include <cstdint>
#include <string>
#include <vector>

#include "game/objects/robots/Robot.h"

// A path robot that plays from the start of the level in the game's robot
// list; a fire ball costs it two hit points.
class CRobotOkr : public CRobot {
public:
    CRobotOkr(float x, float y, float z, const std::vector<float>& pathX,
              const std::vector<float>& pathY, float speed, const std::string& suffix, float width,
              float height, int32_t hitPoints);

    // As every robot, but a fire ball is a fire hit.
    float ballHit(int32_t kind, int32_t side, float slope) override;
};
