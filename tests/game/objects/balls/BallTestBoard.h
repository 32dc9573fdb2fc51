#pragma once
// The board of the balls' tests: the effect counts of 3D hardware, and a way
// to choose the random drifts of reflections.
#include <gtest/gtest.h>

#include <initializer_list>

#include "engine/Random.h"
#include "game/Game.h"
#include "game/GameTestObjects.h"
#include "game/objects/BoardFixture.h"
#include "game/objects/balls/Ball.h"

namespace ball_test {

class BallBoard : public board_test::BoardFixture {
protected:
    BallBoard() { mHardware3D = true; }

    // A ball registered as the serve registers it; the game owns it.
    template <typename Ball = CBall>
    Ball* addBall(float x, float y, float slope = 0.0f, float speed = 0.4f) {
        auto* ball = new Ball(x, y, slope, y - slope * x, speed, 0, 0, -1.0f);
        mGame->addBall(game_test::Owned(ball));
        return ball;
    }

    // Flies the ball exactly the distance in one frame, with no speed-up.
    void flyExactly(CBall& ball, float distance) {
        mGame->DBallSpeed = 0.0f;
        ball.speedFunctor.speed = distance;
        ball.speedFunctor.maximum = distance;
        ball.speedFunctor.timeUnit = 1.0f;
        ball.speedFunctor.previousStep = -1.0f;
        ball.move(1.0f);
    }
};

// Seeds the generator so that the next RandomInt (0, 2) draws give these values.
inline void SeedDraws(std::initializer_list<int> draws) {
    board_test::SeedSoThat([draws] {
        bool all = true;
        for (int draw : draws) all = all && RandomInt(0, 2) == draw;
        return all;
    });
}

}  // namespace ball_test
