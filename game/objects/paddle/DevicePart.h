#pragma once
// One of the paddle's three sprites.
#include <cstdint>

#include "game/objects/GameObject.h"

// One of the paddle's three sprites (top, middle, bottom), a board object of
// its own in the game's registry. It is drawn upright at its own pixel size,
// centred on its board point, by the default sprite drawing; its move and tick
// do nothing.
class CDevicePart : public CGameObject {
public:
    CDevicePart(float x, float y, float z, const char* model);

    float angle = 0.0f;     // the paddle's tilt, kept by the middle and bottom parts
    int32_t recoiling = 0;  // the middle part's note that the recoil runs
};
