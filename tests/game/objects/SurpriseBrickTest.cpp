// The surprise brick: full, empty after its first hit, then destroyed.
#include "game/objects/SurpriseBrick.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/objects/BallKind.h"
#include "game/objects/BrickTestBoard.h"
#include "game/objects/HitSide.h"

namespace {

using Strings = std::vector<std::string>;

class SurpriseBrickTest : public brick_test::BrickBoard {
protected:
    // The suffix goes in front of the extension of both the full and the empty model name.
    CSurpriseBrick* Surprise(const char* bonus, const char* suffix = "") {
        return Place(new CSurpriseBrick(30.0f, 60.0f, 65.0f, bonus, suffix));
    }
};

TEST_F(SurpriseBrickTest, NewBrickIsFullWithItsBonus) {
    CSurpriseBrick* brick = Surprise("Magnet", "r");
    EXPECT_EQ(brick->modelName, "surprisebrickr.x");
    EXPECT_EQ(brick->emptyModel, "emptysurprisebrickr.x");
    EXPECT_EQ(brick->bonusName, "Magnet");
    EXPECT_EQ(brick->hitPoints, 2);
    // A brick that takes two hits still counts as one.
    EXPECT_EQ(BricksLeft, 1);
}

TEST_F(SurpriseBrickTest, FirstHitEmptiesTheBrickForNothingAndTheSecondScoresTen) {
    CSurpriseBrick* brick = Surprise("Magnet");
    // The value passed as 1 comes back negated from a full brick.
    EXPECT_EQ(brick->ballHit(BALL_USUAL, SIDE_BOTTOM, 1.0f), -1.0f);
    EXPECT_EQ(brick->dead, 0);
    EXPECT_EQ(brick->hitPoints, 1);
    EXPECT_EQ(brick->modelName, "emptysurprisebrick.x");
    EXPECT_EQ(mGame->score, 0);
    // Taking the flames here leaves the count after the second hit to that hit alone.
    EXPECT_EQ(TakeFlames(), 1u) << "the dropping bonus leaves a flame";
    EXPECT_EQ(TakeSounds(), Strings{"ballrect.wav"});

    brick->ballHit(BALL_USUAL, SIDE_TOP, 1.0f);
    EXPECT_EQ(brick->dead, 1);
    EXPECT_EQ(brick->hitPoints, 0);
    EXPECT_EQ(mGame->score, 10);
    EXPECT_EQ(TakeFlames(), 1u);
}

TEST_F(SurpriseBrickTest, FullBrickDestroyedOutrightScoresTenAtOnce) {
    for (int32_t kind : {BALL_FIRE, BALL_PLASMA}) {
        CSurpriseBrick* brick = Surprise("Life");
        // The board is not cleared between the kinds, so the score runs on from 10 to 20 and only
        // the gain can be compared.
        int scoreBefore = mGame->score;
        brick->ballHit(kind, SIDE_NONE, 1.0f);
        EXPECT_EQ(brick->dead, 1) << "kind " << kind;
        EXPECT_EQ(brick->hitPoints, 0);
        // Both hit points go at once, so the model is never swapped for the empty one.
        EXPECT_EQ(brick->modelName, "surprisebrick.x");
        EXPECT_EQ(mGame->score, scoreBefore + 10);
        EXPECT_EQ(TakeFlames(), 1u);
    }
}

}  // namespace
