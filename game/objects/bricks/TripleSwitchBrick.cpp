// The triple switch brick: three looks, the last a plain one.
#include "game/objects/bricks/TripleSwitchBrick.h"

// The switch brick part is built without the suffix and keeps its look to come.
CTripleSwitchBrick::CTripleSwitchBrick(float x, float y, float z, const std::string& suffix)
    : CSwitchBrick(x, y, z, "") {
    setModel(modelOf("switchbrick3", suffix).c_str());
    models.push_back(modelOf("switchbrick2", suffix));
}
