#pragma once
// The board that the robot and shot tests play on: the brick tests' board,
// with the sound events of robots, shots and the paddle in place of the
// bricks' and the effect counts of 3D hardware.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game/objects/Target.h"
#include "game/objects/bricks/BrickTestBoard.h"

namespace robot_test {

// A target that takes every hit without breaking and writes the hits down.
class RecordingTarget : public CTarget {
public:
    RecordingTarget(float x, float y, float halfWidth, float halfHeightDown) {
        this->x = x;
        this->y = y;
        this->halfWidth = halfWidth;
        this->halfHeightUp = halfHeightDown;
        this->halfHeightDown = halfHeightDown;
    }
    void draw(int32_t) override {}
    void countDestroyed() override {}
    void destroy() override { dead = 1; }
    void vanish() override {}
    void damage() override {}
    void playHitSound() override {}
    void fireHit() override {}
    float ballHit(int32_t kind, int32_t side, float slope) override {
        kinds.push_back(kind);
        sides.push_back(side);
        return -slope;
    }

    std::vector<int32_t> kinds;
    std::vector<int32_t> sides;
};

class RobotBoard : public brick_test::BrickBoard {
protected:
    RobotBoard() {
        mSoundEvents = {"ballrobot.wav",     "robotexplode.wav", "robotappear.wav",
                        "bullet.wav",        "enemybullet.wav",  "enemybomb.wav",
                        "missile.wav",       "supermissile.wav", "bulletshield.wav",
                        "deviceexplode.wav", "explode.wav",      "ballrect.wav"};
        mHardware3D = true;
    }
};

}  // namespace robot_test
