#pragma once
// The counts and walls of the board that every board object reads.
#include <cstdint>
#include <vector>

class CBrotherBrick;

// The walls of the field in board units: left x, top y, right x and, only while
// the Wall bonus holds, the bottom y.
extern std::vector<float> FieldBorders;

// The destructible bricks of the level still to go: the level is complete at 0.
// A brick counts itself in when it is built and out when the purge takes it
// off the board after its destruction.
extern int32_t BricksLeft;

// The brother bricks showing their first look and not yet destroyed. The group
// falls when it reaches 0.
extern int32_t BrotherCount;
// Every brother brick built since the group last fell, in the order built; the
// bricks of a level form one group.
extern std::vector<CBrotherBrick*> BrotherBricks;

// The board before a level is built on it: no brick to go and no brother
// group. A new game also puts up its three walls, without the bottom one; a
// cleared board keeps the walls it has.
enum class BoardWalls { kKept, kNew };
void ResetBoardState(BoardWalls walls);
