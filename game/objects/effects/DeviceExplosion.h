#pragma once
// The explosion of the destroyed paddle.

#include "game/objects/effects/BlastEffect.h"

// The explosion of the destroyed paddle, 30 board units wide; sounds
// "deviceexplode.wav" when it is made.
class CDeviceExplosion : public CBlastEffect {
public:
    CDeviceExplosion(float x, float y, float z);
};
