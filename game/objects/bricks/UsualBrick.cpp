// The plain brick of one hit and the hard brick of two.
#include "game/objects/bricks/UsualBrick.h"

CUsualBrick::CUsualBrick(float x, float y, float z, int32_t hitPoints, const std::string& suffix)
    : CBrick(x, y, z, hitPoints, 1) {
    setModel(modelOf(hitPoints == 2 ? "hardbrick" : "brick", suffix).c_str());
}
