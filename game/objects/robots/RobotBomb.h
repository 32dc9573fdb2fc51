#pragma once
// The bomb robot.
#include <cstdint>
#include <string>
#include <vector>

#include "game/objects/robots/RobotOkr.h"

// A robot that flies across the field at its own height, ignoring its path,
// drops bombs on the way and, once it has flown out, now and then comes back
// from either side; 30 points.
class CRobotBomb : public CRobotOkr {
public:
    CRobotBomb(float x, float y, float z, const std::vector<float>& pathX,
               const std::vector<float>& pathY, float speed, const std::string& suffix, float width,
               float height, int32_t hitPoints, int32_t firePeriod);

    // Inside its limits it drops bombs now and then; out of them it comes
    // back now and then.
    void tick(float dt) override;
    // Flies on while inside its limits.
    void move(float dt) override;
    // An enemy bomb from just below the robot.
    void fire() override;

    // Still inside the limits of its flight: three half widths beyond the
    // side wall it is heading for.
    bool withinFlight() const;

private:
    void comeBack();
};
