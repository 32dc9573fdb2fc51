// A board filled to the registry's limit and pushed past it: every object that
// the registry refuses is deleted by the registry, so that nothing is left
// without an owner (the sanitizer build's leak check watches).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "game/Game.h"
#include "game/GameTestObjects.h"
#include "game/objects/balls/Ball.h"
#include "game/objects/bricks/BombBrick.h"
#include "game/objects/bricks/BrickTestBoard.h"
#include "game/objects/bricks/UsualBrick.h"
#include "game/objects/paddle/DeviceBottom.h"
#include "game/objects/paddle/DeviceComplex.h"
#include "support/TempFolder.h"

namespace {

class OverfullBoardTest : public brick_test::BrickBoard {
protected:
    // Bricks until the registry refuses one.
    void FillWithBricks() {
        for (int i = 0;; ++i) {
            auto brick = std::make_unique<CUsualBrick>(static_cast<float>(5 + i % 14 * 5), 80.0f,
                                                       65.0f, 1, "");
            if (!mGame->addBrick(std::move(brick))) return;
        }
    }
    size_t Refusals() const {
        return CountOf(ReadTextFile("app.log"), "Level error: too many objects.\n");
    }
};

TEST_F(OverfullBoardTest, RefusedObjectsAreInNoListAndDeletedByTheRegistry) {
    mGame->device = new DeviceComplex(44.0f, DeviceComplex::kRestY, DeviceComplex::kBoardDepth);
    auto* bomb = new CBombBrick(20.0f, 40.0f, 65.0f, "");
    ASSERT_TRUE(mGame->addBrick(game_test::Owned(bomb)));
    auto* ball = new CBall(40.0f, 20.0f, 1.0f, 0.0f, 0.4f, 0, 0, 0.0f);
    ASSERT_TRUE(mGame->addBall(game_test::Owned(ball)));
    FillWithBricks();
    // The bricks leave the last place to a ball.
    ASSERT_EQ(mGame->objects.size(), CGame::kMaxObjects - CGame::kBallPlaces);
    const size_t bricks = mGame->bricks.size();
    size_t refusals = Refusals();
    EXPECT_EQ(refusals, 1u);

    bomb->destroy();  // its explosion, and the blast's own
    for (int i = 0; i < 200; ++i) mGame->device->bottom->tick(0.01f);  // the paddle's flashes
    mGame->device->hitByShot(0);                                       // the paddle's explosion
    mGame->loseLife();                                                 // the lost ball's explosion

    EXPECT_GT(Refusals(), refusals + 3) << "every refused addition is logged";
    EXPECT_TRUE(mGame->effects.empty()) << "refused effects are kept in no list";
    EXPECT_EQ(mGame->bricks.size(), bricks);
    EXPECT_LE(mGame->objects.size(), CGame::kMaxObjects);
    mGame->clear();
    EXPECT_TRUE(mGame->objects.empty());
}

}  // namespace
