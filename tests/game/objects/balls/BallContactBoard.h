#pragma once
// The board on which the balls' contacts are tried: the balls' board with the
// sound events of their contacts, and bricks and robots that write down every
// hit they take.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/Game.h"
#include "game/objects/Target.h"
#include "game/objects/balls/Ball.h"
#include "game/objects/balls/BallKind.h"
#include "game/objects/balls/BallTestBoard.h"
#include "game/objects/robots/RobotBase.h"

namespace ball_test {

struct Hit {
    int32_t kind;
    int32_t side;
    float slope;
};

// A brick of the usual 5 by 3 box that bounces every ball back with the
// negated slope. A breakable one falls to the balls that destroy bricks and to
// blasts, as a usual brick does; an unbreakable one stands whatever hits it.
class RecordingBrick : public CTarget {
public:
    RecordingBrick(float x, float y, bool breakable = true) : mBreakable(breakable) {
        this->x = x;
        this->y = y;
        halfWidth = 2.5f;
        halfHeightUp = 1.5f;
        halfHeightDown = 1.5f;
    }
    void countDestroyed() override {}
    void destroy() override {
        if (mBreakable) dead = 1;
    }
    void vanish() override {}
    void damage() override {}
    void playHitSound() override {}
    void fireHit() override {
        ++fireHits;
        destroy();
    }
    float ballHit(int32_t kind, int32_t side, float slope) override {
        hits.push_back({kind, side, slope});
        if (kind != BALL_USUAL) destroy();
        return -slope;
    }
    void draw(int32_t) override {}

    std::vector<Hit> hits;
    int fireHits = 0;

private:
    bool mBreakable;
};

// A robot that writes down its hits in the order they come, and never falls.
class RecordingRobot : public CRobotBase {
public:
    RecordingRobot(float x, float y, float width = 4.0f, float height = 3.0f)
        : CRobotBase(x, y, 65.0f, 0.0f, "", width, height, 3) {}
    void damage() override { calls.push_back("damage"); }
    void playHitSound() override { calls.push_back("sound"); }
    float ballHit(int32_t kind, int32_t side, float slope) override {
        calls.push_back("ballHit");
        hits.push_back({kind, side, slope});
        return -slope;
    }

    std::vector<std::string> calls;
    std::vector<Hit> hits;
};

class BallContactBoard : public BallBoard {
protected:
    BallContactBoard() {
        mSoundEvents = {"ballwall.wav",         "balldevice.wav", "balldevicebottom.wav",
                        "balldevicemagnet.wav", "explode.wav",    "ballrect.wav"};
    }

    template <typename Brick = RecordingBrick>
    Brick* placeBrick(float x, float y, bool breakable = true) {
        return Place(new Brick(x, y, breakable));
    }
    RecordingRobot* placeRobot(float x, float y, float width = 4.0f, float height = 3.0f) {
        return PlaceRobot(new RecordingRobot(x, y, width, height));
    }
    // A ball of the kind on the board with its line through (x, y).
    template <typename Ball = CBall>
    Ball* placeBall(float x, float y, float slope, int32_t direction) {
        Ball* ball = addBall<Ball>(x, y, slope);
        ball->direction = direction;
        return ball;
    }
};

// The ball's box overlaps the target's box along both axes.
inline bool InsideBox(const CBall& ball, const CTarget& target) {
    const float halfHeight = ball.y < target.y ? target.halfHeightDown : target.halfHeightUp;
    return std::fabs(ball.x - target.x) - ball.radius - target.halfWidth < 0.0f &&
           std::fabs(ball.y - target.y) - ball.radius - halfHeight < 0.0f;
}

inline bool InsideField(const CBall& ball) {
    return ball.x >= FieldBorders[0] && ball.x <= FieldBorders[2] && ball.y <= FieldBorders[1];
}

}  // namespace ball_test
