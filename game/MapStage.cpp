#include "game/MapStage.h"

#include <cstdlib>

namespace {

constexpr long kStagesPerMission = 3;
constexpr long kMapStages = 9;

}  // namespace

bool ReadStageNumber(const char* text, long& number) {
    if (!text) return false;
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (end == text) return false;
    number = value;
    return true;
}

// The number is checked before any arithmetic, so a file's number at either
// end of the range never overflows.
bool MapStageOf(long number, MapStage& stage) {
    if (number < 1 || number > kMapStages) return false;
    stage.missionIndex = static_cast<int32_t>((number - 1) / kStagesPerMission);
    stage.columnIndex = static_cast<int32_t>((number - 1) % kStagesPerMission);
    return true;
}
