#pragma once
// The bomb brick.
#include <string>

#include "game/objects/bricks/Brick.h"

// Goes off at any hit and lights the fuses of the bricks around it, so a row of
// bombs goes off one after the other.
class CBombBrick : public CBrick {
public:
    CBombBrick(float x, float y, float z, const std::string& suffix);

    void destroy() override;
    void damage() override;
};
