#pragma once
// The transparent brick.
#include <string>

#include "game/objects/bricks/SwitchBrick.h"

// A switch brick that is not drawn until its first hit shows it; it collides
// and is hit like any other all along.
class CTransparentBrick : public CSwitchBrick {
public:
    CTransparentBrick(float x, float y, float z, const std::string& suffix);
};
