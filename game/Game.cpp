#include "game/Game.h"

#include <cstdlib>
#include <utility>

#include "engine/HighScores.h"
#include "engine/Settings.h"
#include "engine/XMLMenu.h"

CGame* gGame = nullptr;
std::vector<float> FieldBorders;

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

void CGame::setMouseSpeed(float value) {
    mouseSensitivity = value;
}

static const char* DifficultyButtonName(int difficulty) {
    if (difficulty == 0) return "btnEasy";
    if (difficulty == 2) return "btnHard";
    return "btnNormal";
}

void CGame::setCurrentPlayer(PlayerRecord record) {
    player = std::move(record);
    const char* button = DifficultyButtonName(player.difficulty);
    gMenuScreens[MAP_SCREEN].SetButtonChecked(button, 1);
    gMenuScreens[HIGH_SCORES_SCREEN].SetButtonChecked(button, 1);
    gHighScores.SelectScoreTable(player.difficulty);
}
