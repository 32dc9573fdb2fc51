// A robot that runs round its closed path.
#include "game/objects/robots/Robot.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"

// Waypoints without a partner are left out, so that both coordinates of
// every path point are known.
CRobot::CRobot(float x, float y, float z, const std::vector<float>& pathX,
               const std::vector<float>& pathY, float speed, const std::string& suffix, float width,
               float height, int32_t hitPoints)
    : CRobotBase(x, y, z, speed, suffix, width, height, hitPoints) {
    if (pathX.size() != pathY.size()) WriteLog("CRobot coordinate lengths are not the same");
    const size_t points = std::min(pathX.size(), pathY.size());
    this->pathX.push_back(x);
    this->pathY.push_back(y);
    this->pathX.insert(this->pathX.end(), pathX.begin(), pathX.begin() + points);
    this->pathY.insert(this->pathY.end(), pathY.begin(), pathY.begin() + points);
    firePeriod = kDefaultFirePeriod;
}

void CRobot::tick(float) {
    fireNowAndThen();
}

// A step that reaches the next point in both axes ends on it; the rest of the
// step is dropped. Two points in one place give no direction: the robot
// passes on to the next one without moving.
void CRobot::move(float dt) {
    const float step = speedFunctor(dt);
    const size_t count = pathX.size();
    const size_t from = static_cast<size_t>(pathIndex);
    const size_t to = (from + 1) % count;
    const float dx = pathX[to] - pathX[from];
    const float dy = pathY[to] - pathY[from];
    const float length = std::sqrt(dx * dx + dy * dy);
    if (length == 0.0f) {
        pathIndex = static_cast<int32_t>(to);
        return;
    }
    const float k = step / length;
    x += k * dx;
    y += k * dy;
    if (std::fabs(k * dx) >= std::fabs(x - pathX[to]) &&
        std::fabs(k * dy) >= std::fabs(y - pathY[to])) {
        x = pathX[to];
        y = pathY[to];
        pathIndex = static_cast<int32_t>(to);
    }
}
