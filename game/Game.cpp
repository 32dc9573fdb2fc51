#include "game/Game.h"

#include <cstdlib>

#include "engine/Settings.h"
#include "engine/TextCell.h"

void CGame::loadFloatSetting(const char* section, const char* key, float* value,
                             float defaultValue) {
    char text[kTextCell];
    *value = ReadSetting(section, key, text) ? static_cast<float>(std::strtod(text, nullptr))
                                             : defaultValue;
}

void CGame::loadIntSetting(const char* section, const char* key, int* value, int defaultValue) {
    char text[kTextCell];
    *value = ReadSetting(section, key, text) ? std::atoi(text) : defaultValue;
}
