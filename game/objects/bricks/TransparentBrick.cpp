// The transparent brick: not drawn until its first hit.
#include "game/objects/bricks/TransparentBrick.h"

CTransparentBrick::CTransparentBrick(float x, float y, float z, const std::string& suffix)
    : CSwitchBrick(x, y, z, "") {
    setModel("");
    models.clear();
    models.push_back(modelOf("transparentbrick", suffix));
}
