#pragma once
// The glow of a robot appearing or vanishing.

#include "game/objects/effects/Effect.h"

// The glow of a robot appearing on or vanishing from the board; sounds
// "robotappear.wav" when it is made.
class CRobotAppear : public CEffect {
public:
    CRobotAppear(float x, float y, float z);
};
