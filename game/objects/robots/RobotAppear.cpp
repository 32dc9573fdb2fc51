// A robot's glow as it appears or vanishes, with its sound.
#include "game/objects/robots/RobotAppear.h"

#include "engine/MusicManager.h"

CRobotAppear::CRobotAppear(float x, float y, float z)
    : CEffect(x, y, z, 16, "Graphics\\robotappear.jpg", 10.0f, 0.05f) {
    PlaySoundEvent("robotappear.wav");
}
