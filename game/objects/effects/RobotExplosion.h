#pragma once
// The explosion of a destroyed robot.

#include "game/objects/effects/BlastEffect.h"

// The explosion of a destroyed robot: a 16-frame sheet stretched to size.
// The robot passes "Graphics\explosionr.png", 4 x its half width and 0.05 s.
class CRobotExplosion : public CBlastEffect {
public:
    CRobotExplosion(float x, float y, float z, const char* imagePath, float size, float period);
};
