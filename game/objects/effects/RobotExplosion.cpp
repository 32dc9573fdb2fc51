// A robot's explosion, stretched to the robot's size.
#include "game/objects/effects/RobotExplosion.h"

CRobotExplosion::CRobotExplosion(float x, float y, float z, const char* imagePath, float size,
                                 float period)
    : CBlastEffect(x, y, z, 16, imagePath, size, period) {}
