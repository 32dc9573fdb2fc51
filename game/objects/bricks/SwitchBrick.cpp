// The switch brick: a new look at each hit before the last.
#include "game/objects/bricks/SwitchBrick.h"

#include "engine/MusicManager.h"
#include "game/Game.h"

CSwitchBrick::CSwitchBrick(float x, float y, float z, const std::string& suffix)
    : CBrick(x, y, z, 1, 1) {
    setModel(modelOf("switchbrick2", suffix).c_str());
    models.push_back(modelOf("switchbrick1", suffix));
}

void CSwitchBrick::damage() {
    if (showNextLook()) PlaySoundEvent("digitdec.wav");
}
