#pragma once
// The path robot.
#include <cstdint>
#include <string>
#include <vector>

#include "game/objects/robots/RobotBase.h"

// A robot that runs round a closed path of points, from the last point back to
// the first.
class CRobot : public CRobotBase {
public:
    // pathX and pathY are the waypoints after the start point, in board
    // units; the path is the start point, then the waypoints pairwise.
    CRobot(float x, float y, float z, const std::vector<float>& pathX,
           const std::vector<float>& pathY, float speed, const std::string& suffix, float width,
           float height, int32_t hitPoints);

    // Fires now and then.
    void tick(float dt) override;
    // Follows the path.
    void move(float dt) override;

    int32_t pathIndex = 0;  // the path point last reached
    std::vector<float> pathX;
    std::vector<float> pathY;
};
