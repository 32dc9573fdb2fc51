// Brother bricks: each hit switches a brick's look, and the group falls when
// every brother shows its second look at once.
#include "game/objects/bricks/BrotherBrick.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/objects/HitSide.h"
#include "game/objects/balls/BallKind.h"
#include "game/objects/bricks/BrickTestBoard.h"

namespace {

// Runs the brother bricks through two globals they share: the list BrotherBricks and the counter
// BrotherCount, which holds how many standing brothers show their first look. A usual hit toggles
// one brick and moves the counter down or up; at zero the whole group is destroyed, 15 points a
// brick. Tests build their bricks with Brother, then hit, destroy or tick them. SetUp insists on
// an empty list, because a brother left from an earlier test would upset the counts.
class BrotherBrickTest : public brick_test::BrickBoard {
protected:
    void SetUp() override {
        BrickBoard::SetUp();
        ASSERT_TRUE(BrotherBricks.empty());
    }
    CBrotherBrick* Brother(float x, const char* suffix = "") {
        return Place(new CBrotherBrick(x, 60.0f, 65.0f, suffix));
    }
    static void Hit(CBrotherBrick* brick) { brick->ballHit(BALL_USUAL, SIDE_BOTTOM, 1.0f); }
};

TEST_F(BrotherBrickTest, BricksJoinTheGroupInTheOrderBuilt) {
    CBrotherBrick* p = Brother(10.0f);
    CBrotherBrick* q = Brother(20.0f);
    EXPECT_EQ(BrotherCount, 2);
    EXPECT_EQ(BrotherBricks, (std::vector<CBrotherBrick*>{p, q}));
    EXPECT_EQ(p->toggled, 0);
    EXPECT_EQ(p->modelName, "brotherbrick1.x");
    EXPECT_EQ(BricksLeft, 2);
}

TEST_F(BrotherBrickTest, HitSwitchesBetweenTheTwoFixedLooks) {
    CBrotherBrick* p = Brother(10.0f, "x2");
    // The second brother keeps the count above zero (2, 1, then 2 again). Alone, p would be
    // destroyed by its first hit.
    Brother(20.0f);
    EXPECT_EQ(p->modelName, "brotherbrick1x2.x");
    Hit(p);
    // The suffix belongs to the starting model only: neither toggled look carries "x2", not even
    // the first one when it returns.
    EXPECT_EQ(p->modelName, "brotherbrick2.x");
    EXPECT_EQ(p->toggled, 1);
    EXPECT_EQ(BrotherCount, 1);
    Hit(p);
    EXPECT_EQ(p->modelName, "brotherbrick1.x");
    EXPECT_EQ(p->toggled, 0);
    EXPECT_EQ(BrotherCount, 2);
    EXPECT_EQ(p->hitPoints, 1);
    EXPECT_EQ(p->dead, 0);
    EXPECT_EQ(mGame->score, 0);
}

TEST_F(BrotherBrickTest, GroupFallsWhenEveryBrotherShowsItsSecondLook) {
    CBrotherBrick* group[] = {Brother(10.0f), Brother(20.0f), Brother(30.0f)};
    Hit(group[0]);
    Hit(group[1]);
    EXPECT_EQ(group[0]->dead + group[1]->dead, 0);
    EXPECT_EQ(TakeFlames(), 0u);
    // The count goes from 1 to 0 here, so all three fall at once: 3 x 15 = 45 points and one flame
    // each.
    Hit(group[2]);
    for (CBrotherBrick* brick : group) EXPECT_EQ(brick->dead, 1);
    EXPECT_EQ(mGame->score, 45);
    EXPECT_EQ(TakeFlames(), 3u);
    EXPECT_EQ(BrotherCount, 0);
    EXPECT_TRUE(BrotherBricks.empty());

    mGame->removeDeadObjects();
    EXPECT_EQ(BricksLeft, 0);
}

TEST_F(BrotherBrickTest, LastBrotherInItsFirstLookDestroyedOnItsOwnTakesTheGroup) {
    CBrotherBrick* p = Brother(10.0f);
    CBrotherBrick* q = Brother(20.0f);
    Hit(p);
    // p has already given up its place in the count, so losing q takes it from 1 to 0 and p falls
    // too, 2 x 15 = 30.
    q->ballHit(BALL_FIRE, SIDE_TOP, 1.0f);
    EXPECT_EQ(q->dead, 1);
    EXPECT_EQ(p->dead, 1);
    EXPECT_EQ(BrotherCount, 0);
    EXPECT_EQ(mGame->score, 30);
    EXPECT_EQ(TakeFlames(), 2u);
}

TEST_F(BrotherBrickTest, BrotherDestroyedOnItsOwnLeavesTheRestStanding) {
    CBrotherBrick* p = Brother(10.0f);
    CBrotherBrick* q = Brother(20.0f);
    CBrotherBrick* r = Brother(30.0f);
    q->fireHit();
    EXPECT_EQ(BrotherCount, 2);
    EXPECT_EQ(mGame->score, 15);
    q->destroy();
    EXPECT_EQ(mGame->score, 15) << "a destroyed brother ignores a second destroy";
    EXPECT_EQ(TakeFlames(), 1u);

    Hit(p);
    EXPECT_EQ(r->dead, 0);
    // Only p and r still count, so this hit ends the group. The dead q has not been removed from
    // the board, yet adds nothing: 15 + 30 = 45, not 60.
    Hit(r);
    EXPECT_EQ(p->dead, 1);
    EXPECT_EQ(r->dead, 1);
    EXPECT_EQ(mGame->score, 45) << "the fallen brick is not destroyed again";
}

TEST_F(BrotherBrickTest, BrotherToggledWhenDestroyedLeavesTheCountAsItIs) {
    CBrotherBrick* p = Brother(10.0f);
    Brother(20.0f);
    Hit(p);
    ASSERT_EQ(BrotherCount, 1);
    // p left the count when it was toggled. Taking it off again would give 0 and bring the other
    // brother down, for 30 points.
    p->vanish();
    EXPECT_EQ(BrotherCount, 1);
    EXPECT_EQ(mGame->score, 15);
}

TEST_F(BrotherBrickTest, TickWithTheCountAtZeroBringsTheGroupDown) {
    CBrotherBrick* p = Brother(10.0f);
    CBrotherBrick* q = Brother(20.0f);
    p->tick(0.1f);
    EXPECT_EQ(q->dead, 0);
    // Set by hand while both bricks show their first look, so only the check in tick can bring
    // them down.
    BrotherCount = 0;
    p->tick(0.1f);
    EXPECT_EQ(p->dead, 1);
    EXPECT_EQ(q->dead, 1);
    EXPECT_EQ(mGame->score, 30);
}

TEST_F(BrotherBrickTest, DeletedBricksLeaveTheGroupAndClearResetsTheCount) {
    CBrotherBrick* p = Brother(10.0f);
    {
        // A brick on the stack is destroyed at the closing brace, and must leave the list then or
        // its pointer would dangle.
        CBrotherBrick alone(50.0f, 50.0f, 65.0f, "");
        EXPECT_EQ(BrotherBricks.size(), 2u);
    }
    EXPECT_EQ(BrotherBricks, std::vector<CBrotherBrick*>{p});
    mGame->clear();
    EXPECT_EQ(BrotherCount, 0);
    EXPECT_TRUE(BrotherBricks.empty());
    // With the group empty this call finds nothing to destroy, so the score stays 0.
    destroyBrotherBricks();
    EXPECT_EQ(mGame->score, 0);
}

}  // namespace
