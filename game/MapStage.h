#pragma once
#include <cstdint>

// The map's stage buttons ("btnStage" and a number) and actions ("procStage"
// and a number) name stages 1 to 9: the three columns of mission 1, then of
// mission 2 and mission 3.
struct MapStage {
    int32_t missionIndex = 0;  // 0..2
    int32_t columnIndex = 0;   // 0..2
};

// Reads the decimal number at the start of text, as "%d" reads one (blanks,
// a sign, digits); a number beyond the long range reads as its nearest end.
// False when the text holds no number.
bool ReadStageNumber(const char* text, long& number);
// The stage of the map that the number names; false for a number that names
// none, which no player can open.
bool MapStageOf(long number, MapStage& stage);
