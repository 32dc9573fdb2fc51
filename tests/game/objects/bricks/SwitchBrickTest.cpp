// Bricks that change their look hit by hit: the switch brick, the invisible
// transparent brick, the triple switch brick, and the animated brick that
// changes it every tick.
#include "game/objects/bricks/SwitchBrick.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "game/objects/HitSide.h"
#include "game/objects/balls/BallKind.h"
#include "game/objects/bricks/AnimatedBrick.h"
#include "game/objects/bricks/BrickTestBoard.h"
#include "game/objects/bricks/TransparentBrick.h"
#include "game/objects/bricks/TripleSwitchBrick.h"
#include "support/TestImages.h"

namespace {

using Strings = std::vector<std::string>;

// Drives four kinds of brick through the CSwitchBrick interface. The switch, transparent and
// triple bricks show one look after another, one per hit, and the hit on the last look destroys
// them for 10 points; the animated brick changes its look on tick and falls at the first hit for
// 5. Make builds any of them, so one table can cover several kinds. The test of the random start
// seeds std::srand itself, which makes the draws repeatable.
class SwitchBrickTest : public brick_test::BrickBoard {
protected:
    static void Hit(CBrick* brick) { brick->ballHit(BALL_USUAL, SIDE_BOTTOM, 1.0f); }
};

// One row of the table of looks. The length of looks is also the number of hits the brick takes,
// so two looks mean destruction on the second hit and three on the third.
struct LooksCase {
    const char* kind;
    CSwitchBrick* (*make)(const char* suffix);
    const char* suffix;
    Strings looks;  // shown before each hit; the hit after the last destroys
};

// Kind must derive from CSwitchBrick and be built from position and suffix. Each instance is an
// ordinary function, so its address fits LooksCase::make. The raw pointer returned is passed on to
// Place.
template <typename Kind>
CSwitchBrick* Make(const char* suffix) {
    return new Kind(30.0f, 60.0f, 65.0f, suffix);
}

TEST_F(SwitchBrickTest, EachHitShowsTheNextLookAndTheLastDestroysForTen) {
    // In the last row the suffix is on the first two looks but not on the final one.
    const LooksCase cases[] = {
        {"Switch", Make<CSwitchBrick>, "", {"switchbrick2.x", "switchbrick1.x"}},
        {"Switch", Make<CSwitchBrick>, "b", {"switchbrick2b.x", "switchbrick1b.x"}},
        {"Transparent", Make<CTransparentBrick>, "", {"", "transparentbrick.x"}},
        {"Transparent", Make<CTransparentBrick>, "g", {"", "transparentbrickg.x"}},
        {"3Switch",
         Make<CTripleSwitchBrick>,
         "",
         {"switchbrick3.x", "switchbrick2.x", "switchbrick1.x"}},
        {"3Switch",
         Make<CTripleSwitchBrick>,
         "b",
         {"switchbrick3b.x", "switchbrick2b.x", "switchbrick1.x"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " '" << c.suffix << "'");
        CSwitchBrick* brick = Place(c.make(c.suffix));
        int scoreBefore = mGame->score;
        for (size_t i = 0; i < c.looks.size(); ++i) {
            EXPECT_EQ(brick->modelName, c.looks[i]) << "look " << i;
            EXPECT_EQ(brick->dead, 0);
            Hit(brick);
            // The last hit destroys instead of switching, so it is checked after the loop. Sounds
            // are taken on each pass, or they would pile up in that final comparison.
            if (i + 1 < c.looks.size()) {
                EXPECT_EQ(TakeSounds(), (Strings{"ballrect.wav", "digitdec.wav"}));
                EXPECT_EQ(mGame->score, scoreBefore) << "a change of look scores nothing";
            }
        }
        EXPECT_EQ(brick->dead, 1);
        EXPECT_EQ(mGame->score, scoreBefore + 10);
        EXPECT_EQ(TakeSounds(), Strings{"ballrect.wav"});
        EXPECT_EQ(TakeFlames(), 1u);
        // The stages are counted by the looks left, not by hit points, which stay at 1 to the end.
        EXPECT_EQ(brick->hitPoints, 1);
    }
    // All six bricks are dead by now but still counted, because removeDeadObjects has not been
    // called.
    EXPECT_EQ(BricksLeft, 6);
}

TEST_F(SwitchBrickTest, FireBallDestroysASwitchBrickAtAnyStageForFive) {
    // 0, 1 and 2 earlier hits cover the three looks of the triple brick; a third would already
    // destroy it.
    for (int hitsBefore = 0; hitsBefore < 3; ++hitsBefore) {
        CSwitchBrick* brick = Place(Make<CTripleSwitchBrick>("b"));
        for (int i = 0; i < hitsBefore; ++i) Hit(brick);
        int scoreBefore = mGame->score;
        brick->ballHit(BALL_FIRE, SIDE_LEFT, 1.0f);
        EXPECT_EQ(brick->dead, 1) << hitsBefore << " hits before";
        EXPECT_EQ(mGame->score, scoreBefore + 5) << hitsBefore << " hits before";
    }
}

TEST_F(SwitchBrickTest, TransparentBrickIsDrawnOnlyOnceHit) {
    ASSERT_TRUE(test_images::WritePng("Graphics/Mission1/switchbrick2.png", 8, 4, 0xFF0000FF));
    ASSERT_TRUE(test_images::WritePng("Graphics/Mission1/transparentbrick.png", 8, 4, 0xFF00FF00));
    CSwitchBrick* brick = Place(Make<CTransparentBrick>(""));
    brick->draw(-1);
    EXPECT_TRUE(mRecorder.Calls().empty());
    EXPECT_EQ(brick->halfWidth, 2.5f) << "it collides like any other";

    Hit(brick);
    brick->draw(-1);
    ASSERT_EQ(mRecorder.Calls().size(), 1u);
    EXPECT_EQ(mRecorder.Calls()[0].image, GetTexture("Graphics\\Mission1\\transparentbrick.png"));
}

TEST_F(SwitchBrickTest, AnimatedBrickShowsALookPerTickFromARandomOne) {
    // The same seed is used twice. The first run makes the draws by hand to learn the start frame,
    // and the second lets the constructor make them, so the order of its draws matters.
    std::srand(5);
    RandomInt(0, 7);  // the wobble's start is drawn first
    int start = RandomInt(0, 2);
    std::srand(5);
    auto* brick = static_cast<CAnimatedBrick*>(Place(Make<CAnimatedBrick>("p")));
    EXPECT_EQ(brick->frame, start);
    // Until the first tick the first look is shown, whatever the start frame is.
    EXPECT_EQ(brick->modelName, "animatedbrick1p.x");
    EXPECT_EQ(brick->models,
              (Strings{"animatedbrick1p.x", "animatedbrick2p.x", "animatedbrick3p.x"}));
    // The start of the wobble is random as well; from 0, four ticks must lead to 4.
    brick->wobbleIndex = 0;
    for (int tick = 0; tick < 4; ++tick) {
        brick->tick(0.1f);
        // A tick shows the current frame and then advances it. From start 2 the looks are 3, 1, 2,
        // 3, and frame ends at (2 + 4) % 3 = 0.
        int shown = (start + tick) % 3;
        EXPECT_EQ(brick->modelName, "animatedbrick" + std::to_string(shown + 1) + "p.x");
    }
    EXPECT_EQ(brick->frame, (start + 4) % 3);
    EXPECT_EQ(brick->wobbleIndex, 4) << "it wobbles as it animates";

    std::set<int> starts;
    // A hundred bricks make it practically certain that each of the three frames turns up, and the
    // fixed seed keeps the outcome the same from run to run.
    for (int i = 0; i < 100; ++i) starts.insert(CAnimatedBrick(0, 0, 0, "").frame);
    EXPECT_EQ(starts, (std::set<int>{0, 1, 2}));
}

TEST_F(SwitchBrickTest, AnimatedBrickFallsAtTheFirstHitForFive) {
    CSwitchBrick* brick = Place(Make<CAnimatedBrick>(""));
    // Its three models are frames and not stages, so one hit is enough and no digit sound is
    // heard.
    Hit(brick);
    EXPECT_EQ(brick->dead, 1);
    EXPECT_EQ(mGame->score, 5);
    EXPECT_EQ(TakeSounds(), Strings{"ballrect.wav"});
}

}  // namespace
