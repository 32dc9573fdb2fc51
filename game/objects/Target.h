#pragma once
// The target that balls, shots and blasts hit: bricks and robots.
#include <cstdint>

#include "game/objects/GameObject.h"

// What balls, shots and blasts hit: the bricks and the robots. The box is
// x +- halfWidth by y - halfHeightDown to y + halfHeightUp.
class CTarget : public CGameObject {
public:
    // The purge took this dead target off the board; a counted brick takes
    // itself off the bricks left.
    virtual void countDestroyed() = 0;
    // Destroyed now: adds its score, starts its flame or explosion, ends.
    virtual void destroy() = 0;
    // Taken away at the end of a completed level.
    virtual void vanish() = 0;
    // One ordinary hit: a hit point less, or destroyed on the last.
    virtual void damage() = 0;
    virtual void playHitSound() = 0;
    // Caught by a blast.
    virtual void fireHit() = 0;
    // A ball or shot of a BallKind meets the target on a HitSide while flying
    // with the slope; gives the slope it leaves with.
    virtual float ballHit(int32_t kind, int32_t side, float slope) = 0;

    int32_t hitPoints = 0;
    int32_t fuseLit = 0;    // a delayed blast destruction is running
    float fuseTime = 0.0f;  // seconds left on the fuse
    float halfWidth = 0.0f;
    float halfHeightUp = 0.0f;
    float halfHeightDown = 0.0f;
};
