#pragma once
// The board that the robot and shot tests play on: the brick tests' board,
// with the sound events of robots, shots and the paddle, the effect counts of
// 3D hardware, a paddle when a test needs one and a way to choose the random
// draws.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "engine/MusicManager.h"
#include "engine/Random.h"
#include "game/Game.h"
#include "game/objects/BrickTestBoard.h"
#include "game/objects/DeviceComplex.h"
#include "game/objects/EffectQuality.h"
#include "game/objects/Target.h"
#include "support/TempFolder.h"

namespace robot_test {

inline const char* const kRobotSoundEvents[] = {
    "ballrobot.wav",    "robotexplode.wav",  "robotappear.wav", "bullet.wav",
    "enemybullet.wav",  "enemybomb.wav",     "missile.wav",     "supermissile.wav",
    "bulletshield.wav", "deviceexplode.wav", "explode.wav",     "ballrect.wav",
};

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
    void SetUp() override {
        BrickBoard::SetUp();
        std::string script;
        for (const char* event : kRobotSoundEvents) {
            script += std::string("[") + event + "]\nfile0=Sound\\" + event + "\n";
        }
        WriteTextFile("sound.ini", script);
        InitSoundEvents();
        mSavedQuality = EffectQuality;
        ApplyEffectQuality(true);
    }
    void TearDown() override {
        BrickBoard::TearDown();
        EffectQuality = mSavedQuality;
    }

    // A robot that plays from the start, owned by the master list.
    template <typename Robot>
    Robot* PlaceRobot(Robot* robot) {
        mGame->robots.push_back(robot);
        EXPECT_TRUE(mGame->addObject(robot));
        return robot;
    }

    // The paddle at rest, owned by the game.
    DeviceComplex& MakePaddle(float x = 44.0f) {
        mGame->device = new DeviceComplex(x, DeviceComplex::kRestY, DeviceComplex::kBoardDepth);
        return *mGame->device;
    }

    // Seeds the generator so that the draws that follow pass the test.
    static void SeedSoThat(const std::function<bool()>& draws) {
        for (unsigned seed = 1;; ++seed) {
            std::srand(seed);
            if (!draws()) continue;
            std::srand(seed);
            return;
        }
    }

    EffectQualityValues mSavedQuality;
};

}  // namespace robot_test
