#pragma once
// The paddle's bullet, the base of every shot.
#include <cstdint>
#include <string>
#include <vector>

#include "game/objects/GameObject.h"
#include "game/objects/SpeedFunctor.h"

class CTarget;

// The paddle's bullet, and the root of every shot: it flies up in steps of at
// most half a unit, testing the bricks and then the robots after each step,
// and hits the first target it meets as a usual ball would. Shots belong to
// the game's master list; a finished shot is marked dead and the purge after
// the update deletes it.
class CBullet : public CGameObject {
public:
    // With sound, the launch sound of the kind plays.
    CBullet(float x, float y, float z, int32_t withSound);

    void move(float dt) override;
    // Flat and additive, at the image's own pixel size.
    void draw(int32_t layer) override;

    // The first target of the list that the shot meets is hit; 1 then, else 0.
    virtual int32_t hitBricks(std::vector<CTarget*> targets);
    // The robots are tested with the same body as the bricks.
    int32_t hitRobots(std::vector<CTarget*> targets);
    // 1 when the shot meets the target, which is then hit.
    virtual int32_t hitTest(CTarget* target);
    virtual void playSound();

    CSpeedFunctor speed;
    std::string imagePath;

protected:
    // The distance of this frame, flown upwards step by step.
    void flyUp(float distance);
    // The list test of a shot that ends at its first hit.
    int32_t hitFirst(const std::vector<CTarget*>& targets);
};
