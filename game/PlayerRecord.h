#pragma once
// One player as the game keeps it in memory.
#include <cstdint>
#include <string>

// One player as the game keeps it in memory: the name as typed, the difficulty
// last chosen and the progress reached. A plain value; copies take all four.
struct PlayerRecord {
    std::string name;
    int32_t difficulty = 0;      // 0 Easy, 1 Normal, 2 Hard
    int32_t missionReached = 0;  // highest mission opened, from 1
    int32_t stageReached = 0;    // highest map stage open in that mission, from 1
};
