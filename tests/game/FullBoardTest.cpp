// A board at the registry's limit: a kind change, a serve or a split leaves
// play going on, or a ball lost and a life taken, and never play with no ball.
#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>

#include "game/FlowTestBoard.h"
#include "game/Game.h"
#include "game/GameTestAccess.h"
#include "game/GameTestObjects.h"
#include "game/objects/balls/Ball.h"
#include "game/objects/balls/BallKind.h"
#include "game/objects/bricks/Brick.h"
#include "game/objects/effects/PanelRunner.h"
#include "game/objects/paddle/DeviceComplex.h"
#include "support/TempFolder.h"

using flow_test::FlowBoard;

namespace {

constexpr int32_t kStartLives = 3;

struct Operation {
    const char* name;
    void (*run)(CGame&);
    bool serve;  // the board has no ball before it
};

const Operation kOperations[] = {
    {"usual balls", [](CGame& game) { game.setUsualBalls(); }, false},
    {"plasma balls", [](CGame& game) { game.setPlasmaBalls(); }, false},
    {"fire balls", [](CGame& game) { game.setFireBalls(); }, false},
    {"three balls", [](CGame& game) { game.splitBalls(3); }, false},
    {"serve", [](CGame& game) { CGameTestAccess::serveBall(game); }, true},
};

// 599 and 600 objects, and past 600: a full master list that the paddle's
// parts still entered.
const size_t kBoardSizes[] = {CGame::kMaxObjects - 1, CGame::kMaxObjects, CGame::kMaxObjects + 3};

std::string NameOf(const Operation& operation, size_t objects) {
    return std::string(operation.name) + " on " + std::to_string(objects) + " objects";
}

}  // namespace

class FullBoard : public FlowBoard {
public:
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            mGame->updateGameMode();
            ASSERT_FALSE(mGame->GameMode == PLAY && mGame->balls.empty())
                << "play stands still with no ball after " << i << " frames";
        }
    }
    // Fillers, then a ball in flight unless a serve is to bring one, then the
    // paddle: objects entries in all, one brick to go and lives to lose.
    void BuildBoard(size_t objects, bool withBall) {
        const size_t paddleAndBall = withBall ? 4 : 3;
        FillBoardTo(objects - paddleAndBall);
        if (withBall) AddBall(40.0f, 50.0f, 1.0f);
        MakePaddle();
        ASSERT_EQ(mGame->objects.size(), objects);
        BricksLeft = 1;
        mGame->lives = kStartLives;
        mGame->GameMode = PLAY;
    }
};

TEST_F(FullBoard, KindChangesServesAndSplitsNeverLeavePlayWithoutABall) {
    for (const Operation& operation : kOperations) {
        for (size_t objects : kBoardSizes) {
            SCOPED_TRACE(NameOf(operation, objects));
            ResetGame();
            BuildBoard(objects, !operation.serve);
            operation.run(*mGame);

            const bool served = !mGame->balls.empty();
            if (served) {
                EXPECT_EQ(mGame->GameMode, PLAY);
                EXPECT_EQ(mGame->lives, kStartLives);
            } else {
                // Only a serve on a full master list, or a kind change on one
                // past its limit, comes to this; no level reaches either by
                // itself.
                EXPECT_TRUE(operation.serve ? objects >= CGame::kMaxObjects
                                            : objects > CGame::kMaxObjects);
                EXPECT_EQ(mGame->lives, kStartLives - 1);
                EXPECT_EQ(mGame->GameMode, BEGIN);
            }
            Frames(100);
            mGame->clear();
        }
    }
}

// A kind change takes each old ball out before its new one joins: a board
// that had room for the old balls keeps every one of them.
TEST_F(FullBoard, AKindChangeOnAFullBoardKeepsEveryBallInItsKind) {
    FillBoardTo(CGame::kMaxObjects - 5);
    MakePaddle();
    for (float x : {20.0f, 40.0f}) AddBall(x, 50.0f, 1.0f);
    ASSERT_EQ(mGame->objects.size(), CGame::kMaxObjects);
    mGame->setFireBalls();
    ASSERT_EQ(mGame->balls.size(), 2u);
    EXPECT_EQ(mGame->objects.size(), CGame::kMaxObjects);
    EXPECT_EQ(mGame->balls[0]->x, 20.0f);
    EXPECT_EQ(mGame->balls[1]->x, 40.0f);
    EXPECT_EQ(mGame->ballKind, BALL_FIRE);
    EXPECT_EQ(ReadTextFile("app.log").find("Level error: too many objects."), std::string::npos);
}

// After a lost ball the board's contents may have taken every place but the
// one that waits for a ball: the serve still finds it.
TEST_F(FullBoard, ContentsThatFillTheBoardLeaveTheServeItsPlace) {
    BuildBoard(CGame::kMaxObjects - 1, true);
    mGame->ballLost(mGame->balls.front());
    ASSERT_EQ(mGame->GameMode, BEGIN);
    while (mGame->addEffect(std::make_unique<CPanelRunner>(0.0f))) {
    }
    EXPECT_EQ(mGame->objects.size(), CGame::kMaxObjects - CGame::kBallPlaces);
    Frames(1);
    EXPECT_EQ(mGame->GameMode, PLAY);
    EXPECT_EQ(mGame->balls.size(), 1u);
    EXPECT_EQ(mGame->objects.size(), CGame::kMaxObjects);
}

// A level file of more bricks than the board holds, through the game's own
// loading: the level stops short with room for play, and play begins.
TEST_F(FullBoard, ALevelOfTooManyBricksStillServesAndPlays) {
    WriteTextFile("Levels/mission1.txt",
                  ReadTextFile(std::string(ORBALO_SOURCE_DIR) +
                               "/tests/game/levels/full-board-mission1.txt"));
    mGame->PrepareLevel = 0.001f;  // one brick shown a frame
    mGame->startStage(1, 1);
    Frames(1);
    ASSERT_EQ(mGame->GameMode, PREPARE_LEVEL);
    EXPECT_EQ(mGame->bricks.size(), CGame::kMaxObjects - CGame::kPlayPlaces);
    EXPECT_NE(ReadTextFile("app.log").find("Level error: too many objects."), std::string::npos);
    ASSERT_EQ(mGame->effects.size(), 1u) << "the panel's runner";

    for (int i = 0; i < 2000 && mGame->GameMode != PLAY; ++i) Frames(1);
    ASSERT_EQ(mGame->GameMode, PLAY);
    ASSERT_NE(mGame->device, nullptr);
    EXPECT_EQ(mGame->balls.size(), 1u);
    EXPECT_EQ(mGame->objects.size(), CGame::kMaxObjects);
    EXPECT_EQ(mGame->lives, 5);

    Frames(300);
}
