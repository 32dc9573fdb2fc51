#pragma once
// The board on which the balls' contacts are tried: the balls' game object in
// a headless window with a sound table whose plays are written down by event
// name, and bricks and robots that write down every hit they take.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "BallTestBoard.h"
#include "engine/GraphicsEngine.h"
#include "engine/MusicManager.h"
#include "game/Game.h"
#include "game/objects/Ball.h"
#include "game/objects/BallKind.h"
#include "game/objects/DeviceComplex.h"
#include "game/objects/RobotBase.h"
#include "game/objects/Target.h"
#include "platform/SexyAppBase.h"
#include "support/HeadlessApp.h"
#include "support/RecordingGraphics.h"
#include "support/RecordingSounds.h"
#include "support/TempFolder.h"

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

// The sound events of the balls' contacts, each with one file of its own name.
inline const char* const kContactSoundEvents[] = {
    "ballwall.wav",         "balldevice.wav", "balldevicebottom.wav",
    "balldevicemagnet.wav", "explode.wav",    "ballrect.wav",
};

class BallContactBoard : public BallBoard {
protected:
    void SetUp() override {
        StartHeadless(mApp);
        SetGraphics(mApp.mHWnd, &mRecorder);
        delete mApp.mSoundManager;
        mApp.mSoundManager = mSounds;
        std::string script;
        for (const char* event : kContactSoundEvents) {
            script += std::string("[") + event + "]\nfile0=Sound\\" + event + "\n";
        }
        WriteTextFile("sound.ini", script);
        InitSoundEvents();
        BallBoard::SetUp();
    }
    void TearDown() override {
        BallBoard::TearDown();
        SetGraphics(0, nullptr);
        DeleteAllTexturesMIPMAP();
    }

    // The board owns the brick from here on.
    template <typename Brick = RecordingBrick>
    Brick* placeBrick(float x, float y, bool breakable = true) {
        auto* brick = new Brick(x, y, breakable);
        EXPECT_TRUE(mGame->addBrick(brick));
        return brick;
    }
    // A robot of the robot list, owned by the board.
    RecordingRobot* placeRobot(float x, float y, float width = 4.0f, float height = 3.0f) {
        auto* robot = new RecordingRobot(x, y, width, height);
        mGame->robots.push_back(robot);
        EXPECT_TRUE(mGame->addObject(robot));
        return robot;
    }
    // A ball of the kind on the board with its line through (x, y).
    template <typename Ball = CBall>
    Ball* placeBall(float x, float y, float slope, int32_t direction) {
        Ball* ball = addBall<Ball>(x, y, slope);
        ball->direction = direction;
        return ball;
    }
    // The paddle at rest, its top's point at (x, 10.3): the contact centre is
    // at (x, 11.9) and a ball lower than 13.4 meets it from below.
    DeviceComplex& placePaddle(float x = 44.0f) {
        mGame->device = new DeviceComplex(x, DeviceComplex::kRestY, DeviceComplex::kBoardDepth);
        return *mGame->device;
    }

    // The events played since the last call, by name.
    std::vector<std::string> takeSounds() {
        std::vector<std::string> names;
        for (unsigned id : mSounds->plays) {
            std::string path = gMusicManager.GetSoundPath(id);
            names.push_back(path.substr(path.find('\\') + 1));
        }
        mSounds->plays.clear();
        return names;
    }

    Sexy::SexyAppBase mApp;
    Sexy::RecordingGraphics mRecorder;
    RecordingSounds* mSounds = new RecordingSounds(true);  // owned by mApp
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
