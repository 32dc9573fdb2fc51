// Many balls on random lines flying for many frames among a level's grid of
// bricks, the walls (the bottom one too) and the paddle: after every frame
// each ball is inside the field and in no brick that still stands.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <random>
#include <vector>

#include "BallContactBoard.h"
#include "game/objects/balls/Ball.h"
#include "game/objects/balls/FireBall.h"
#include "game/objects/balls/PlasmaBall.h"

namespace {

using ball_test::BallContactBoard;
using ball_test::InsideBox;
using ball_test::InsideField;
using ball_test::RecordingBrick;

constexpr int kBalls = 40;
constexpr int kFrames = 600;
constexpr float kFrameTime = 1.0f / 60.0f;
constexpr float kBottomWall = 5.0f;

// The board point of a point of the level grid.
float GridX(int column) {
    return (static_cast<float>(column) - 9.0f) * 5.61f + 55.0f;
}
float GridY(int row) {
    return (static_cast<float>(row) - 10.0f) * 3.42f + 45.0f;
}

using MakeBall = std::function<CBall*(float x, float y, float slope, float speed)>;

struct KindCase {
    const char* name;
    MakeBall make;
};

template <typename Ball>
KindCase Kind(const char* name) {
    return {name, [](float x, float y, float slope, float speed) {
                return new Ball(x, y, slope, y - slope * x, speed, 0, 0, -1.0f);
            }};
}

class BallCollisionPropertyTest : public BallContactBoard {
protected:
    // Half the cells of rows 13 to 22 and of every column, the outer columns
    // and the top row standing across the walls.
    void placeBrickGrid(std::mt19937& random) {
        std::bernoulli_distribution stands(0.5);
        for (int row = 13; row <= 22; ++row) {
            for (int column = 0; column <= 14; ++column) {
                if (stands(random)) placeBrick(GridX(column), GridY(row));
            }
        }
    }

    bool insideAStandingBrick(const CBall& ball) const {
        for (const CTarget* brick : mGame->bricks) {
            if (!brick->dead && InsideBox(ball, *brick)) return true;
        }
        return false;
    }

    void placeBalls(std::mt19937& random, const MakeBall& make) {
        std::uniform_real_distribution<float> across(3.5f, 84.0f);
        std::uniform_real_distribution<float> upright(7.0f, 86.5f);
        std::uniform_real_distribution<float> slope(-10.0f, 10.0f);
        std::uniform_real_distribution<float> speed(0.1f, 1.2f);
        std::bernoulli_distribution leftwards(0.5);
        while (mGame->balls.size() < static_cast<size_t>(kBalls)) {
            CBall* ball = make(across(random), upright(random), slope(random), speed(random));
            ball->direction = leftwards(random) ? -1 : 1;
            if (insideAStandingBrick(*ball) || ball->overlapsDevice()) {
                delete ball;
                continue;
            }
            mGame->addBall(game_test::Owned(ball));
        }
    }

    // The purge of the end of a frame; the sparks and trails are not needed.
    void endFrame() {
        mGame->removeDeadObjects();
        for (CEntity* system : mGame->particleSystems) delete system;
        mGame->particleSystems.clear();
    }
};

TEST_F(BallCollisionPropertyTest, BallsNeverLeaveTheFieldNorEndAFrameInsideABrick) {
    const KindCase kinds[] = {Kind<CBall>("usual"), Kind<CFireBall>("fire"),
                              Kind<CPlasmaBall>("plasma")};
    unsigned seed = 20261226;
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.name);
        mGame->clear();
        if (FieldBorders.size() < 4) FieldBorders.push_back(kBottomWall);
        MakePaddle(44.0f);
        std::mt19937 random(++seed);
        std::srand(seed);
        placeBrickGrid(random);
        placeBalls(random, kind.make);

        int faults = 0;
        for (int frame = 0; frame < kFrames && faults < 5; ++frame) {
            for (CGameObject* object : mGame->balls) object->move(kFrameTime);
            for (size_t i = 0; i < mGame->balls.size(); ++i) {
                const auto* ball = static_cast<const CBall*>(mGame->balls[i]);
                const bool inField = InsideField(*ball) && ball->y > kBottomWall - ball->radius;
                const bool inBrick = insideAStandingBrick(*ball);
                if (inField && !inBrick) continue;
                ++faults;
                ADD_FAILURE() << "frame " << frame << ", ball " << i << " at " << ball->x << ", "
                              << ball->y << (inBrick ? " inside a brick" : " outside the field");
            }
            endFrame();
        }
        EXPECT_EQ(faults, 0);
    }
}

}  // namespace
