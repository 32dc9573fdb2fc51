#pragma once
// The triple switch brick.
#include <string>

#include "game/objects/bricks/SwitchBrick.h"

// A switch brick of three looks. Its last look is always the plain
// "switchbrick1.x", whatever the suffix.
class CTripleSwitchBrick : public CSwitchBrick {
public:
    CTripleSwitchBrick(float x, float y, float z, const std::string& suffix);
};
