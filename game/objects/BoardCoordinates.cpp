// Board points and lengths turned into window fractions.
#include "game/objects/BoardCoordinates.h"

namespace {
constexpr float kPerUnitAcross = 1.0f / kBoardWidth;
constexpr float kPerUnitUpright = 1.0f / kBoardHeight;
constexpr float kOffsetX = 0.0025f;
constexpr float kOffsetY = 0.0033333334f;
}  // namespace

float BoardToWindowX(float x) {
    return x * kPerUnitAcross + kOffsetX;
}

// Window y grows downwards, hence the subtraction from 1: the board's top, y = 90, gives 0.0033,
// and its bottom, y = 0, gives 1.0033, just past the window's edge.
float BoardToWindowY(float y) {
    return 1.0f - y * kPerUnitUpright + kOffsetY;
}

float BoardWidthToWindow(float length) {
    return length * kPerUnitAcross;
}

float BoardHeightToWindow(float length) {
    return length * kPerUnitUpright;
}
