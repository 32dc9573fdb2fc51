// The board's walls and counts, and their state before a level is built.
#include "game/objects/BoardState.h"

std::vector<float> FieldBorders;
int32_t BricksLeft = 0;
int32_t BrotherCount = 0;
std::vector<CBrotherBrick*> BrotherBricks;

namespace {

constexpr float kLeftWall = 3.0f;
constexpr float kTopWall = 87.0f;
constexpr float kRightWall = 84.5f;

}  // namespace

void ResetBoardState(BoardWalls walls) {
    if (walls == BoardWalls::kNew) FieldBorders = {kLeftWall, kTopWall, kRightWall};
    BricksLeft = 0;
    BrotherCount = 0;
    BrotherBricks.clear();
}
