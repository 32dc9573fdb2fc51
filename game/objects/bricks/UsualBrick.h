#pragma once
// The plain and the hard brick.
#include <cstdint>
#include <string>

#include "game/objects/bricks/Brick.h"

// The plain brick of one hit and the hard brick of two.
class CUsualBrick : public CBrick {
public:
    CUsualBrick(float x, float y, float z, int32_t hitPoints, const std::string& suffix);
};
