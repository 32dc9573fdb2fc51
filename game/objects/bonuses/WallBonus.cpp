// The Wall bonus: the bottom wall until the next serve.
#include "game/objects/bonuses/WallBonus.h"

#include "game/Game.h"

namespace {

// The bottom wall is the fourth of the field's walls.
constexpr size_t kWallsWithoutBottom = 3;
constexpr float kBottomWall = 5.0f;

}  // namespace

CWallBonus::CWallBonus(float x, float y, float z) : CBonus(x, y, z) {
    setModel("wallbonus.x");
}

void CWallBonus::onCatch() {
    // The word itself, in every language.
    announce("wallbonus.wav", "Wall");
    if (FieldBorders.size() == kWallsWithoutBottom) FieldBorders.push_back(kBottomWall);
}
