#pragma once
// The face of a target that a hit meets.
#include <cstdint>

// The face of a target that a ball or shot meets; SIDE_NONE for hits that pass
// through (plasma balls, super missiles).
enum HitSide : int32_t {
    SIDE_NONE = 0,
    SIDE_TOP = 1,
    SIDE_BOTTOM = 2,
    SIDE_LEFT = 3,
    SIDE_RIGHT = 4,
};
