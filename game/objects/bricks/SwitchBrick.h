#pragma once
// The switch brick.
#include <string>
#include <vector>

#include "game/objects/bricks/Brick.h"

// A brick that changes its look at each hit before the last one destroys it.
class CSwitchBrick : public CBrick {
public:
    CSwitchBrick(float x, float y, float z, const std::string& suffix);

    // Shows the next look while there is one; the hit after the last look
    // destroys the brick.
    void damage() override;
};
