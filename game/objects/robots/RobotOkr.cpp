// The Okr robot, to which a fire ball costs two hit points.
#include "game/objects/robots/RobotOkr.h"

#include "game/objects/balls/BallKind.h"

CRobotOkr::CRobotOkr(float x, float y, float z, const std::vector<float>& pathX,
                     const std::vector<float>& pathY, float speed, const std::string& suffix,
                     float width, float height, int32_t hitPoints)
    : CRobot(x, y, z, pathX, pathY, speed, suffix, width, height, hitPoints) {
    setKindModel("robot-okr");
}

// The blasts of fire balls and missiles reach only the brick list, so a robot
// of the robot list takes its fire hit from the ball or missile itself.
float CRobotOkr::ballHit(int32_t kind, int32_t side, float slope) {
    if (kind != BALL_FIRE) return CRobot::ballHit(kind, side, slope);
    playHitSound();
    fireHit();
    return -slope;
}
