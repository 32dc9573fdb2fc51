// The paddle's explosion, with its sound.
#include "game/objects/effects/DeviceExplosion.h"

#include "engine/MusicManager.h"

CDeviceExplosion::CDeviceExplosion(float x, float y, float z)
    : CBlastEffect(x, y, z, 16, "Graphics\\deviceexplosion.png", 30.0f, 0.05f) {
    PlaySoundEvent("deviceexplode.wav");
}
