// The plain and hard bricks, and the Always brick that only fire, plasma,
// missiles, blasts and the end of the level take away.
#include "game/objects/bricks/UsualBrick.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/objects/HitSide.h"
#include "game/objects/balls/BallKind.h"
#include "game/objects/bricks/AlwaysBrick.h"
#include "game/objects/bricks/BrickTestBoard.h"

namespace {

using Strings = std::vector<std::string>;

// Covers the bricks that keep one look for life. CUsualBrick loses a hit point per usual hit and
// dies for 5 points when none is left. CAlwaysBrick shrugs off usual balls and damage(), but fire,
// plasma, fireHit and vanish destroy it for 10. The last test ties both to BricksLeft, which
// leaves Always bricks out, and to removeDeadObjects, which takes dead bricks off the board.
class UsualBrickTest : public brick_test::BrickBoard {};

TEST_F(UsualBrickTest, ModelFollowsTheHitPointsAndTheSuffix) {
    // Only exactly 2 hit points select the hard model; 3 falls back to the plain one. The suffix
    // goes before the extension.
    const struct {
        int32_t hitPoints;
        const char* suffix;
        const char* model;
    } cases[] = {
        {1, "", "brick.x"},           {2, "", "hardbrick.x"}, {1, "2", "brick2.x"},
        {2, "red", "hardbrickred.x"}, {3, "", "brick.x"},
    };
    for (const auto& c : cases) {
        CUsualBrick brick(10.0f, 20.0f, 65.0f, c.hitPoints, c.suffix);
        EXPECT_EQ(brick.modelName, c.model) << c.hitPoints << " '" << c.suffix << "'";
        EXPECT_EQ(brick.hitPoints, c.hitPoints);
    }
    // The level number is set before the brick is built, since the path is already expected after
    // construction. Level 12 leads to the Mission2 folder, and the .x of the model becomes .png.
    mGame->levelNumber = 12;
    CUsualBrick brick(10.0f, 20.0f, 65.0f, 1, "2");
    EXPECT_STREQ(brick.texturePath, "Graphics\\Mission2\\brick2.png");
}

TEST_F(UsualBrickTest, HardBrickTakesTwoHitsForFivePoints) {
    CUsualBrick* brick = Place(new CUsualBrick(30.0f, 60.0f, 65.0f, 2, ""));
    EXPECT_EQ(BricksLeft, 1);
    brick->ballHit(BALL_USUAL, SIDE_BOTTOM, 1.0f);
    EXPECT_EQ(brick->dead, 0);
    // One hit point is left, but the model was chosen at construction and does not turn into the
    // plain one.
    EXPECT_EQ(brick->modelName, "hardbrick.x");
    EXPECT_EQ(mGame->score, 0);
    brick->ballHit(BALL_USUAL, SIDE_BOTTOM, 1.0f);
    EXPECT_EQ(brick->dead, 1);
    EXPECT_EQ(mGame->score, 5);
    EXPECT_EQ(TakeSounds(), (Strings{"ballrect.wav", "ballrect.wav"}));
}

TEST_F(UsualBrickTest, UsualBallAndBulletBounceOffAnAlwaysBrick) {
    CAlwaysBrick* brick = Place(new CAlwaysBrick(30.0f, 60.0f, 65.0f, ""));
    EXPECT_EQ(brick->modelName, "alwaysbrick.x");
    for (int32_t side : {SIDE_TOP, SIDE_BOTTOM, SIDE_LEFT, SIDE_RIGHT}) {
        EXPECT_EQ(brick->ballHit(BALL_USUAL, side, 0.5f), -0.5f);
    }
    // damage() costs no hit point and makes no sound: the four sounds below belong to the four
    // ball hits.
    brick->damage();
    EXPECT_EQ(brick->dead, 0);
    EXPECT_EQ(brick->hitPoints, 1);
    EXPECT_EQ(mGame->score, 0);
    EXPECT_EQ(TakeFlames(), 0u);
    EXPECT_EQ(TakeSounds(), Strings(4, "ballalwaysbrick.wav"));
}

TEST_F(UsualBrickTest, FirePlasmaBlastAndVanishDestroyAnAlwaysBrickForTen) {
    // Lambdas without captures convert to plain function pointers, so each row can carry its own
    // way of destroying the brick. Only the two ball hits make a sound.
    const struct {
        const char* what;
        void (*hit)(CAlwaysBrick&);
        Strings sounds;
    } cases[] = {
        {"fire ball",
         [](CAlwaysBrick& b) { b.ballHit(BALL_FIRE, SIDE_TOP, 1.0f); },
         {"ballalwaysbrick.wav"}},
        {"plasma ball",
         [](CAlwaysBrick& b) { b.ballHit(BALL_PLASMA, SIDE_NONE, 1.0f); },
         {"ballalwaysbrick.wav"}},
        {"blast", [](CAlwaysBrick& b) { b.fireHit(); }, {}},
        {"end of level", [](CAlwaysBrick& b) { b.vanish(); }, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CAlwaysBrick* brick = Place(new CAlwaysBrick(30.0f, 60.0f, 65.0f, "s"));
        int scoreBefore = mGame->score;
        c.hit(*brick);
        EXPECT_EQ(brick->dead, 1);
        EXPECT_EQ(mGame->score, scoreBefore + 10);
        EXPECT_EQ(TakeFlames(), 1u);
        EXPECT_EQ(TakeSounds(), c.sounds);
    }
}

TEST_F(UsualBrickTest, LevelIsCompleteWithAlwaysBricksStanding) {
    std::vector<CAlwaysBrick*> always;
    for (int i = 0; i < 3; ++i)
        always.push_back(Place(new CAlwaysBrick(10.0f + 5.0f * static_cast<float>(i), 60, 65, "")));
    CUsualBrick* usual = Place(new CUsualBrick(10.0f, 40.0f, 65.0f, 1, ""));
    // Four bricks are standing, but only the usual one counts.
    EXPECT_EQ(BricksLeft, 1);

    usual->ballHit(BALL_USUAL, SIDE_BOTTOM, 1.0f);
    // Only dead bricks are removed, so the pointers in always stay valid for the loop below.
    mGame->removeDeadObjects();
    EXPECT_EQ(BricksLeft, 0);
    EXPECT_EQ(mGame->score, 5);

    for (CAlwaysBrick* brick : always) brick->vanish();
    // Removing three uncounted bricks must not push the counter below 0. The score is 5 + 3 x 10 =
    // 35.
    mGame->removeDeadObjects();
    EXPECT_EQ(BricksLeft, 0) << "Always bricks never count";
    EXPECT_EQ(mGame->score, 35);
    EXPECT_TRUE(mGame->bricks.empty());
}

}  // namespace
