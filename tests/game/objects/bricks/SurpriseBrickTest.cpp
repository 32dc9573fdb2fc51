// The surprise brick: full, empty after its first hit, then destroyed.
#include "game/objects/bricks/SurpriseBrick.h"

#include <gtest/gtest.h>

#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "game/objects/HitSide.h"
#include "game/objects/balls/BallKind.h"
#include "game/objects/bonuses/BigBonus.h"
#include "game/objects/bonuses/BulletBonus.h"
#include "game/objects/bonuses/FastBonus.h"
#include "game/objects/bonuses/FireBallBonus.h"
#include "game/objects/bonuses/LifeBonus.h"
#include "game/objects/bonuses/MagnetBonus.h"
#include "game/objects/bonuses/MissileBonus.h"
#include "game/objects/bonuses/PlasmaBonus.h"
#include "game/objects/bonuses/SevenBallsBonus.h"
#include "game/objects/bonuses/ShieldBonus.h"
#include "game/objects/bonuses/SlowBonus.h"
#include "game/objects/bonuses/SmallBonus.h"
#include "game/objects/bonuses/SuperMissileBonus.h"
#include "game/objects/bonuses/ThreeBallsBonus.h"
#include "game/objects/bonuses/UsualBallBonus.h"
#include "game/objects/bonuses/WallBonus.h"
#include "game/objects/bricks/BrickTestBoard.h"

namespace {

using Strings = std::vector<std::string>;

// Follows a brick that holds a bonus by name from full to empty to destroyed. It starts with 2 hit
// points; the first usual hit drops the bonus, swaps in emptyModel and scores nothing, and the
// second destroys the brick for 10. Fire or plasma skips the empty stage. A dropped bonus must
// appear both in mGame->bonuses and in mGame->objects, which owns it, so the tests read both lists
// after ballHit.
class SurpriseBrickTest : public brick_test::BrickBoard {
protected:
    CSurpriseBrick* Surprise(const char* bonus, const char* suffix = "") {
        return Place(new CSurpriseBrick(30.0f, 60.0f, 65.0f, bonus, suffix));
    }
};

TEST_F(SurpriseBrickTest, NewBrickIsFullWithItsBonus) {
    CSurpriseBrick* brick = Surprise("Magnet", "r");
    // The suffix goes into both model names at construction, so the empty look is settled before
    // any hit.
    EXPECT_EQ(brick->modelName, "surprisebrickr.x");
    EXPECT_EQ(brick->emptyModel, "emptysurprisebrickr.x");
    EXPECT_EQ(brick->bonusName, "Magnet");
    EXPECT_EQ(brick->hitPoints, 2);
    EXPECT_EQ(BricksLeft, 1);
}

TEST_F(SurpriseBrickTest, FirstHitEmptiesTheBrickForNothingAndTheSecondScoresTen) {
    CSurpriseBrick* brick = Surprise("Magnet");
    EXPECT_EQ(brick->ballHit(BALL_USUAL, SIDE_BOTTOM, 1.0f), -1.0f);
    EXPECT_EQ(brick->dead, 0);
    EXPECT_EQ(brick->hitPoints, 1);
    EXPECT_EQ(brick->modelName, "emptysurprisebrick.x");
    EXPECT_EQ(mGame->score, 0);
    EXPECT_EQ(TakeFlames(), 1u) << "the dropping bonus leaves a flame";
    EXPECT_EQ(TakeSounds(), Strings{"ballrect.wav"});

    brick->ballHit(BALL_USUAL, SIDE_TOP, 1.0f);
    EXPECT_EQ(brick->dead, 1);
    EXPECT_EQ(brick->hitPoints, 0);
    EXPECT_EQ(mGame->score, 10);
    // TakeFlames reports only what is new since its last call, so this is the flame of the
    // destruction, not the one the bonus left.
    EXPECT_EQ(TakeFlames(), 1u);
}

TEST_F(SurpriseBrickTest, FullBrickDestroyedOutrightScoresTenAtOnce) {
    for (int32_t kind : {BALL_FIRE, BALL_PLASMA}) {
        CSurpriseBrick* brick = Surprise("Life");
        int scoreBefore = mGame->score;
        brick->ballHit(kind, SIDE_NONE, 1.0f);
        EXPECT_EQ(brick->dead, 1) << "kind " << kind;
        // Both hit points go in one blow, 2 to 0, and the model is still the full one because the
        // empty stage was never entered.
        EXPECT_EQ(brick->hitPoints, 0);
        EXPECT_EQ(brick->modelName, "surprisebrick.x");
        EXPECT_EQ(mGame->score, scoreBefore + 10);
        // One flame in all, where emptying the brick and then destroying it leaves two.
        EXPECT_EQ(TakeFlames(), 1u);
    }
}

TEST_F(SurpriseBrickTest, EachBonusNameDropsItsBonusFromTheBrick) {
    // std::type_index wraps a std::type_info so that it can be stored in a table and compared. The
    // match is exact: a bonus of a derived class would fail its row.
    const struct {
        const char* name;
        std::type_index kind;
    } cases[] = {
        {"Life", typeid(CLifeBonus)},
        {"Slow", typeid(CSlowBonus)},
        {"Fast", typeid(CFastBonus)},
        {"3", typeid(CThreeBallsBonus)},
        {"7", typeid(CSevenBallsBonus)},
        {"Small", typeid(CSmallBonus)},
        {"Big", typeid(CBigBonus)},
        {"UsualBall", typeid(CUsualBallBonus)},
        {"Plasma", typeid(CPlasmaBonus)},
        {"FireBall", typeid(CFireBallBonus)},
        {"Bullet", typeid(CBulletBonus)},
        {"Missile", typeid(CMissileBonus)},
        {"SuperMissile", typeid(CSuperMissileBonus)},
        {"Magnet", typeid(CMagnetBonus)},
        {"Shield", typeid(CShieldBonus)},
        {"Wall", typeid(CWallBonus)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row starts from a board without bonuses, so bonuses[0] can only come from the brick
        // of this row.
        mGame->clear();
        CSurpriseBrick* brick = Surprise(c.name);
        // The brick is moved after it was built, so the bonus must take the position of the moment
        // of the hit and not the 30, 60 given to the constructor. Both values are exact in binary,
        // which allows plain equality.
        brick->x = 12.5f;
        brick->y = 70.25f;
        brick->ballHit(BALL_USUAL, SIDE_BOTTOM, 1.0f);

        ASSERT_EQ(mGame->bonuses.size(), 1u);
        CGameObject* bonus = mGame->bonuses[0];
        // typeid on the dereferenced pointer gives the type of the actual object, not the
        // CGameObject it is reached through.
        EXPECT_EQ(std::type_index(typeid(*bonus)), c.kind);
        EXPECT_EQ(bonus->x, 12.5f);
        EXPECT_EQ(bonus->y, 70.25f);
        EXPECT_EQ(mGame->objects.back(), bonus) << "the board owns it";

        brick->ballHit(BALL_USUAL, SIDE_BOTTOM, 1.0f);
        EXPECT_EQ(mGame->bonuses.size(), 1u) << "an empty brick drops nothing more";
    }
}

TEST_F(SurpriseBrickTest, UnknownBonusNameDropsNothing) {
    // Names match only letter for letter: another case, a plural or a trailing space is enough to
    // miss.
    for (const char* name : {"", "life", "LIFE", "Lives", "3 ", "Usualball", "Surprise"}) {
        SCOPED_TRACE(name);
        CSurpriseBrick* brick = Surprise(name);
        brick->ballHit(BALL_USUAL, SIDE_BOTTOM, 1.0f);
        EXPECT_EQ(brick->modelName, "emptysurprisebrick.x") << "the brick empties all the same";
        // The brick is already empty here. Nothing has dropped in any round, so the bonus list
        // needs no clearing between names.
        brick->ballHit(BALL_FIRE, SIDE_NONE, 1.0f);
        EXPECT_EQ(brick->dead, 1);
        EXPECT_TRUE(mGame->bonuses.empty());
    }
}

TEST_F(SurpriseBrickTest, FullBoardLeavesNoBonusBehind) {
    CSurpriseBrick* brick = Surprise("Life");
    // The brick was placed first and counts toward the limit, so the loop adds fillers only until
    // the board is exactly full.
    while (mGame->objects.size() < CGame::kMaxObjects)
        mGame->addObject(game_test::Owned(new CGameObject));
    // The board has no room for the bonus, so it must not stay in the bonus list either; a pointer
    // there would refer to an object without an owner. The refusal is reported in the log, which
    // is searched below.
    brick->ballHit(BALL_USUAL, SIDE_BOTTOM, 1.0f);

    EXPECT_TRUE(mGame->bonuses.empty()) << "nobody would own it";
    EXPECT_EQ(mGame->objects.size(), CGame::kMaxObjects);
    EXPECT_NE(ReadTextFile("app.log").find("Level error: too many objects."), std::string::npos);
}

}  // namespace
