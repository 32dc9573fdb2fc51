// The partial bricks: worn away from one face only, the upside-down one drawn
// turned half round.
#include "game/objects/bricks/PartialBrick.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/objects/HitSide.h"
#include "game/objects/balls/BallKind.h"
#include "game/objects/bricks/BrickTestBoard.h"
#include "game/objects/bricks/UPartialBrick.h"
#include "support/TestImages.h"

namespace {

using Strings = std::vector<std::string>;

// Compares two bricks that wear from a single face, CPartialBrick from below and CUPartialBrick
// from above. A usual ball on that face moves the brick to its next model and halves its extent on
// that side; the third such hit destroys it for 10 points, while other faces just bounce the ball.
// Fire and plasma destroy a whole brick from any side for 5. Sounds are taken after each step, so
// every comparison sees that step alone.
class PartialBrickTest : public brick_test::BrickBoard {
protected:
    CPartialBrick* Partial(const char* suffix = "") {
        return Place(new CPartialBrick(30.0f, 60.0f, 65.0f, suffix));
    }
    CUPartialBrick* UPartial(const char* suffix = "") {
        return Place(new CUPartialBrick(30.0f, 60.0f, 65.0f, suffix));
    }
};

TEST_F(PartialBrickTest, BothStartWholeWithTheSameLooks) {
    CPartialBrick* partial = Partial("k");
    CUPartialBrick* upside = UPartial("k");
    // The looks to come are stored last first: the brick takes them from the back, so look 2 is
    // shown before look 3.
    const Strings toCome{"partialbrick3k.x", "partialbrick2k.x"};
    EXPECT_EQ(partial->modelName, "partialbrick1k.x");
    EXPECT_EQ(partial->models, toCome);
    EXPECT_EQ(upside->modelName, "partialbrick1k.x");
    EXPECT_EQ(upside->models, toCome);
    EXPECT_EQ(BricksLeft, 2);
}

TEST_F(PartialBrickTest, OnlyHitsFromBelowWearAPartialBrick) {
    CPartialBrick* brick = Partial();
    for (int32_t side : {SIDE_TOP, SIDE_LEFT, SIDE_RIGHT}) {
        // The result is the speed passed in with its sign turned. 0.5 has an exact binary form, so
        // plain equality is enough.
        EXPECT_EQ(brick->ballHit(BALL_USUAL, side, 0.5f), -0.5f);
    }
    EXPECT_EQ(brick->modelName, "partialbrick1.x");
    EXPECT_EQ(brick->halfHeightDown, 1.5f);
    EXPECT_EQ(TakeSounds(), Strings(3, "ballalwaysbrick.wav"));

    // Each row is the state after one more hit from below. The lower half height is halved each
    // time, 1.5 to 0.75 to 0.375, while the upper one and the centre stay put.
    const struct {
        const char* model;
        float bottom;
    } wear[] = {{"partialbrick2.x", 0.75f}, {"partialbrick3.x", 0.375f}};
    for (const auto& step : wear) {
        EXPECT_EQ(brick->ballHit(BALL_USUAL, SIDE_BOTTOM, 0.5f), -0.5f);
        EXPECT_EQ(brick->modelName, step.model);
        EXPECT_EQ(brick->halfHeightDown, step.bottom);
        EXPECT_EQ(brick->halfHeightUp, 1.5f);
        EXPECT_EQ(brick->y, 60.0f);
        EXPECT_EQ(TakeSounds(), Strings{"semibrick.wav"});
    }
    EXPECT_EQ(mGame->score, 0);
    // The third hit finds no look left, so the brick dies, and the sound is the ordinary ball
    // sound instead of the wearing one.
    brick->ballHit(BALL_USUAL, SIDE_BOTTOM, 0.5f);
    EXPECT_EQ(brick->dead, 1);
    EXPECT_EQ(mGame->score, 10);
    EXPECT_EQ(TakeSounds(), Strings{"ballrect.wav"});
    EXPECT_EQ(TakeFlames(), 1u);
}

TEST_F(PartialBrickTest, OnlyHitsFromAboveWearAnUpsideDownPartialBrick) {
    CUPartialBrick* brick = UPartial();
    for (int32_t side : {SIDE_BOTTOM, SIDE_LEFT, SIDE_RIGHT}) {
        EXPECT_EQ(brick->ballHit(BALL_USUAL, side, 0.5f), -0.5f);
    }
    EXPECT_EQ(brick->modelName, "partialbrick1.x");
    EXPECT_EQ(brick->halfHeightUp, 1.5f);
    EXPECT_EQ(TakeSounds(), Strings(3, "ballalwaysbrick.wav"));

    const struct {
        const char* model;
        float top;
    } wear[] = {{"partialbrick2.x", 0.75f}, {"partialbrick3.x", 0.375f}};
    for (const auto& step : wear) {
        EXPECT_EQ(brick->ballHit(BALL_USUAL, SIDE_TOP, 0.5f), -0.5f);
        EXPECT_EQ(brick->modelName, step.model);
        EXPECT_EQ(brick->halfHeightUp, step.top);
        EXPECT_EQ(brick->halfHeightDown, 1.5f);
        // Wearing from above sounds the same as the final hit, so here only the model and the half
        // height tell the two apart.
        EXPECT_EQ(TakeSounds(), Strings{"ballrect.wav"});
    }
    brick->ballHit(BALL_USUAL, SIDE_TOP, 0.5f);
    EXPECT_EQ(brick->dead, 1);
    EXPECT_EQ(mGame->score, 10);
    EXPECT_EQ(TakeSounds(), Strings{"ballrect.wav"});
}

TEST_F(PartialBrickTest, FireAndPlasmaDestroyFromAnySideForFive) {
    // The sound depends on the face even though every row ends in destruction. The wearing face is
    // silent on the partial brick and gives the ball sound on the upside-down one; any other side,
    // SIDE_NONE included, gives the hard bounce sound.
    const struct {
        bool upsideDown;
        int32_t side;
        Strings sounds;
    } cases[] = {
        {false, SIDE_BOTTOM, {}},
        {false, SIDE_TOP, {"ballalwaysbrick.wav"}},
        {false, SIDE_NONE, {"ballalwaysbrick.wav"}},
        {true, SIDE_TOP, {"ballrect.wav"}},
        {true, SIDE_BOTTOM, {"ballalwaysbrick.wav"}},
        {true, SIDE_NONE, {"ballalwaysbrick.wav"}},
    };
    for (const auto& c : cases) {
        for (int32_t kind : {BALL_FIRE, BALL_PLASMA}) {
            SCOPED_TRACE(testing::Message() << (c.upsideDown ? "upside down" : "partial")
                                            << ", side " << c.side << ", kind " << kind);
            // The cast gives both arms of the conditional the common type CBrick*, so one set of
            // checks serves both bricks.
            CBrick* brick = c.upsideDown ? static_cast<CBrick*>(UPartial()) : Partial();
            // The score runs on through all twelve rounds (six rows, two ball kinds), so each
            // round is measured from its own start.
            int scoreBefore = mGame->score;
            EXPECT_EQ(brick->ballHit(kind, c.side, 2.0f), -2.0f);
            EXPECT_EQ(brick->dead, 1);
            EXPECT_EQ(mGame->score, scoreBefore + 5);
            EXPECT_EQ(TakeSounds(), c.sounds);
        }
    }
}

TEST_F(PartialBrickTest, UpsideDownBrickIsDrawnTurnedHalfRound) {
    // The image has to be on disk before the bricks are built, since the texture is expected to be
    // there straight after construction.
    ASSERT_TRUE(test_images::WritePng("Graphics/Mission1/partialbrick1.png", 40, 20, 0xFFFFFFFF));
    CPartialBrick* partial = Partial();
    CUPartialBrick* upside = UPartial();
    ASSERT_NE(upside->texture, nullptr);
    partial->draw(-1);
    upside->draw(-1);
    // Fatal on failure, because the two references below would otherwise index past the end of the
    // recorded calls.
    ASSERT_EQ(mRecorder.Calls().size(), 2u);
    const auto& plain = mRecorder.Calls()[0];
    const auto& turned = mRecorder.Calls()[1];
    EXPECT_EQ(plain.name, "DrawImage");
    EXPECT_EQ(turned.name, "DrawImageRotated");
    // Half a turn in radians, with a tolerance for float rounding. Image, target and draw mode
    // must match the plain brick, so the turn is the only difference.
    EXPECT_NEAR(turned.angle, 3.1415927, 1e-6);
    EXPECT_EQ(turned.image, plain.image);
    EXPECT_EQ(turned.dest, plain.dest);
    EXPECT_EQ(turned.drawMode, plain.drawMode);
}

}  // namespace
