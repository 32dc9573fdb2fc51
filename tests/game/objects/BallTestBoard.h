#pragma once
// A game object with the field's walls and the effect quality of 3D hardware,
// for the balls' tests, and a way to choose the random drifts of reflections.
#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <vector>

#include "engine/Random.h"
#include "game/Game.h"
#include "game/objects/Ball.h"
#include "game/objects/EffectQuality.h"

namespace ball_test {

class BallBoard : public testing::Test {
protected:
    void SetUp() override {
        FieldBorders.clear();
        ApplyEffectQuality(true);
        mGame = std::make_unique<CGame>(0);
        gGame = mGame.get();
        CBall::decorativeTrailTimer = 0.0f;
    }
    void TearDown() override {
        gGame = nullptr;
        mGame.reset();
        FieldBorders.clear();
        CBall::decorativeTrailTimer = 0.0f;
    }

    // A ball registered as the serve registers it; the game owns it.
    template <typename Ball = CBall>
    Ball* addBall(float x, float y, float slope = 0.0f, float speed = 0.4f) {
        auto* ball = new Ball(x, y, slope, y - slope * x, speed, 0, 0, -1.0f);
        mGame->balls.push_back(ball);
        mGame->addObject(ball);
        return ball;
    }

    std::unique_ptr<CGame> mGame;
};

// Seeds the generator so that the next RandomInt (0, 2) draws give these values.
inline void SeedDraws(std::initializer_list<int> draws) {
    for (unsigned seed = 1;; ++seed) {
        std::srand(seed);
        bool all = true;
        for (int draw : draws) all = all && RandomInt(0, 2) == draw;
        if (all) {
            std::srand(seed);
            return;
        }
    }
}

}  // namespace ball_test
