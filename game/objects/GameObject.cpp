// A board object's model, its sprite and its drawing.
#include "game/objects/GameObject.h"

#include <cstdio>
#include <cstring>

#include "engine/GraphicsEngine.h"
#include "engine/Log.h"
#include "game/Game.h"
#include "game/objects/BoardCoordinates.h"

namespace {

const char* const kMissionFolders[] = {"Mission1\\", "Mission2\\", "Mission3\\"};
constexpr int kMissionCount = 3;
constexpr int kLevelsPerMission = 10;

// The bricks' images are drawn per mission: levels 1 to 10 take the first
// mission's folder, 11 to 20 the second's, 21 to 30 the third's. A level
// outside them keeps to the nearest folder rather than reading past the table.
const char* BrickFolder() {
    int level = gGame ? gGame->levelNumber : 1;
    int mission = (level - 1) / kLevelsPerMission;
    if (mission < 0) mission = 0;
    if (mission >= kMissionCount) mission = kMissionCount - 1;
    return kMissionFolders[mission];
}

}  // namespace

void CGameObject::draw(int32_t) {
    if (!texture) return;
    DrawSprite(texture, BoardToWindowX(x), BoardToWindowY(y), BoardWidthToWindow(5.0f),
               BoardHeightToWindow(5.0f), 0.0f, 0.0f, 1.0f, 1.0f, kNoTint,
               SPRITE_NORMAL | SPRITE_NATIVE_SIZE, 0.0f);
}

int32_t CGameObject::touchesDevice(DeviceComplex*) {
    return 0;
}

void CGameObject::setModel(const char* name) {
    modelName = name ? name : "";
    texture = nullptr;
    if (modelName.size() < 2) return;

    std::string baseName = modelName.substr(0, modelName.size() - 2);
    char path[sizeof(texturePath)];
    int length;
    if (modelName.find("brick") != std::string::npos) {
        length = std::snprintf(path, sizeof(path), "Graphics\\%s%s.png", BrickFolder(),
                               baseName.c_str());
    } else {
        length = std::snprintf(path, sizeof(path), "Graphics\\%s.png", baseName.c_str());
    }
    // A path that does not fit would name some other image: the object stays
    // without a sprite instead.
    if (length < 0 || static_cast<size_t>(length) >= sizeof(path)) {
        WriteLog("Model name too long: " + modelName.substr(0, 64));
        return;
    }
    std::memcpy(texturePath, path, sizeof(texturePath));
    texture = GetTexture(texturePath);
}
