// The bonus's fall, glow, catch and end, and its drawing.
#include "game/objects/bonuses/Bonus.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/objects/BoardCoordinates.h"
#include "game/objects/bonuses/BonusTestBoard.h"
#include "game/objects/bonuses/LifeBonus.h"
#include "support/TestImages.h"

namespace {

// A Life bonus that tells when it is deleted.
class WatchedBonus : public CLifeBonus {
public:
    // The flag belongs to the caller and must outlive the bonus, because the destructor writes
    // through the pointer.
    WatchedBonus(float x, float y, bool* deleted) : CLifeBonus(x, y, 0.0f), mDeleted(deleted) {}
    // Lets a test learn of the deletion without touching the bonus, whose pointer is dangling by
    // then.
    ~WatchedBonus() override { *mDeleted = true; }

private:
    bool* mDeleted;
};

// The pixel rectangle that the sprite drawing gives for a centre and a size,
// all window-relative, in the 800 by 600 window.
Sexy::Rect PixelRect(float x, float y, float w, float h) {
    // For a 29 by 27 image centred at 0.5, 0.5 this gives the left edge 400 - 14.5 - 0.5 = 385 and
    // the top edge 300 - 13.5 - 0.5 = 286. The casts cut the fraction off instead of rounding, so
    // the order of the arithmetic matters for the last pixel.
    float pw = w * 800;
    float ph = h * 600;
    return Sexy::Rect(static_cast<int>(x * 800 - pw * 0.5f - 0.5f),
                      static_cast<int>(y * 600 - ph * 0.5f - 0.5f), static_cast<int>(pw),
                      static_cast<int>(ph));
}

class BonusTest : public bonus_test::BonusBoard {};

// The brick's depth of 65 is replaced by 57, while x and y are taken as given. The glow starts at
// 6.5, inside its range of 6 to 8, and the tests of the glow count from there.
TEST_F(BonusTest, NewBonusFallsInFrontOfTheBricksWithItsGlow) {
    CBonus* bonus = Drop(new CLifeBonus(30.0f, 60.0f, 65.0f));
    EXPECT_EQ(bonus->x, 30.0f);
    EXPECT_EQ(bonus->y, 60.0f);
    EXPECT_EQ(bonus->z, 57.0f) << "whatever depth the brick gave";
    EXPECT_FLOAT_EQ(bonus->period, 0.02f);
    EXPECT_FLOAT_EQ(bonus->glowSize, 6.5f);
    EXPECT_EQ(bonus->modelName, "lifebonus.x");
    EXPECT_STREQ(bonus->texturePath, "Graphics\\lifebonus.png");
}

// Fifty frames of 0.01 s make half a second, so 60 falls to 50 at 0.2 a frame. The tolerance
// leaves room for the rounding of fifty float steps.
TEST_F(BonusTest, FallsTwentyUnitsASecondStraightDown) {
    CBonus* bonus = Drop(new CLifeBonus(30.0f, 60.0f, 65.0f));
    for (int frame = 0; frame < 50; ++frame) bonus->move(0.01f);
    EXPECT_NEAR(bonus->y, 50.0f, 1e-3f);
    EXPECT_EQ(bonus->x, 30.0f);

    // A longer frame reaches its distance over several frames.
    bonus->move(0.02f);
    // The full distance for 0.02 s would be 0.4. The first longer frame moves only 0.23, a little
    // more than the 0.2 of the frames before it.
    EXPECT_NEAR(bonus->y, 50.0f - 0.23f, 1e-4f);
}

TEST_F(BonusTest, FallsAtTheConfiguredBonusSpeed) {
    // Set before the bonus is made. The same half second now covers 20 units instead of 10.
    mGame->BonusSpeed = 0.8f;
    CBonus* bonus = Drop(new CLifeBonus(30.0f, 60.0f, 65.0f));
    for (int frame = 0; frame < 50; ++frame) bonus->move(0.01f);
    EXPECT_NEAR(bonus->y, 40.0f, 1e-3f);
}

// The glow first grows, from 6.5 to 6.6, and needs about 15 ticks to reach 8. After that a way of
// 2 units takes about 20 ticks, which puts the turns near ticks 15, 35, 55, 75 and 95. Rounding
// can cost an extra tick at an end and push the last turn out of the 100, hence 4 or 5.
TEST_F(BonusTest, GlowSwellsFromSixToEightAndBackInSteps) {
    CBonus* bonus = Drop(new CLifeBonus(30.0f, 60.0f, 65.0f));
    std::vector<float> sizes;
    for (int tick = 0; tick < 100; ++tick) {
        bonus->tick(0.02f);
        sizes.push_back(bonus->glowSize);
    }
    EXPECT_NEAR(sizes[0], 6.6f, 1e-5f);
    int turns = 0;
    for (size_t i = 1; i < sizes.size(); ++i) {
        EXPECT_GE(sizes[i], 6.0f);
        EXPECT_LE(sizes[i], 8.0f);
        const float change = std::fabs(sizes[i] - sizes[i - 1]);
        EXPECT_LE(change, 0.1f + 1e-5f) << "tick " << i;
        // Only the step that meets an end is cut short.
        if (sizes[i] != 6.0f && sizes[i] != 8.0f) {
            EXPECT_NEAR(change, 0.1f, 1e-4f) << "tick " << i;
        }
        // Two neighbouring changes of opposite sign mean that the glow turned at i. It must stand
        // exactly on 6 or 8 there, so the size has to be set to the end and not merely come near
        // it.
        if (i + 1 < sizes.size() && (sizes[i] - sizes[i - 1]) * (sizes[i + 1] - sizes[i]) < 0.0f) {
            ++turns;
            EXPECT_TRUE(sizes[i] == 6.0f || sizes[i] == 8.0f) << "turned at " << sizes[i];
        }
    }
    EXPECT_GE(turns, 4) << "about 20 ticks each way";
    EXPECT_LE(turns, 5);
}

// The limit itself still counts as on the board: at exactly -45 a tick keeps the bonus, and one
// step further down the next tick deletes it. The removal happens in tick, not in move, and brings
// no points.
TEST_F(BonusTest, FallsOnBelowTheFieldAndIsGoneBelowMinus45) {
    bool deleted = false;
    auto* bonus = Drop(new WatchedBonus(30.0f, -1.0f, &deleted));
    bonus->tick(0.02f);
    EXPECT_TRUE(OnBoard(bonus)) << "below the field bottom it still falls";
    bonus->y = -45.0f;
    bonus->tick(0.02f);
    EXPECT_TRUE(OnBoard(bonus));
    EXPECT_FALSE(deleted);

    bonus->move(0.01f);
    bonus->tick(0.02f);  // the bonus is gone: nothing of it may be touched after this
    EXPECT_TRUE(deleted);
    EXPECT_TRUE(mGame->bonuses.empty());
    EXPECT_TRUE(mGame->objects.empty());
    EXPECT_EQ(mGame->score, 0);
}

// The side probes sit close to both sides of the limit. The normal paddle reaches 7.3 + 2 = 9.3,
// so 9.2 is caught and 9.31 is not; the small one reaches 7.6 and the big one 11.85.
struct CatchCase {
    const char* what;
    int size;  // -1 small, 0 normal, 1 big paddle
    float dx;  // from the paddle's contact centre
    float dy;
    bool caught;
};

// Half widths 5.6, 7.3 and 9.85; the side reach is 2 units beyond them.
const CatchCase kCatches[] = {
    {"on the top", 0, 0.0f, 5.5f, true},
    {"at the highest reach", 0, 0.0f, 6.9f, true},
    {"above the reach", 0, 0.0f, 7.05f, false},
    {"under the paddle", 0, 3.0f, -6.0f, true},
    {"within the side reach", 0, 9.2f, 0.0f, true},
    {"just beyond the right reach", 0, 9.31f, 0.0f, false},
    {"just beyond the left reach", 0, -9.31f, 0.0f, false},
    {"beside the small paddle", -1, 7.61f, 0.0f, false},
    {"within the small paddle's reach", -1, 7.5f, 0.0f, true},
    {"beside the big paddle", 1, 11.86f, 0.0f, false},
    {"within the big paddle's reach", 1, 11.75f, 0.0f, true},
    // Every probe stays inside the outline; only the inner circle catches it.
    {"deep inside the paddle", 0, 1.0f, -2.5f, true},
};

TEST_F(BonusTest, PaddleCatchesWhatItsOutlineOrInnerCircleMeets) {
    for (const CatchCase& c : kCatches) {
        SCOPED_TRACE(c.what);
        // Zeroed for each case, so that a 5 below can only come from this catch.
        mGame->score = 0;
        DeviceComplex& paddle = MakePaddle();
        if (c.size < 0) paddle.makeSmaller();
        if (c.size > 0) paddle.makeBigger();
        bool deleted = false;
        // The offsets count from the contact centre, 1.6 above the position of the paddle's top
        // part, not from that position itself.
        auto* bonus = Drop(new WatchedBonus(ContactX(c.dx), ContactY(c.dy), &deleted));

        EXPECT_EQ(bonus->touchesDevice(&paddle), c.caught ? 1 : 0);

        EXPECT_EQ(deleted, c.caught);
        EXPECT_EQ(mGame->bonuses.empty(), c.caught);
        EXPECT_EQ(mGame->score, c.caught ? 5 : 0);
        mGame->clear();  // while the flag is still there to be set
    }
}

// Starts 9 above the contact centre and falls to 9 below it, 0.02 outside the side reach of 9.3.
// This covers the heights between the fixed probes of the table, on both sides.
TEST_F(BonusTest, BonusFallingJustBesideThePaddleIsNeverCaught) {
    for (float side : {-1.0f, 1.0f}) {
        // Takes away the paddle and the missed bonus of the first side before the second is set
        // up.
        mGame->clear();
        DeviceComplex& paddle = MakePaddle();
        CBonus* bonus = Drop(new CLifeBonus(ContactX(side * 9.32f), ContactY(9.0f), 0.0f));
        while (bonus->y > ContactY(-9.0f)) {
            bonus->move(0.01f);
            // Has to stop the test at once: a caught bonus is deleted, and the loop condition
            // would go on to read it.
            ASSERT_EQ(bonus->touchesDevice(&paddle), 0) << "at dy " << bonus->y - ContactY(0.0f);
        }
    }
    EXPECT_EQ(mGame->lives, 3);
    EXPECT_EQ(mGame->score, 0);
}

// Moves and touches in turn, as frames do. From 12 down to the reach of about 7 takes some 25
// steps of 0.2, and the catch must come on arrival, not deep inside the paddle.
TEST_F(BonusTest, BonusFallingOntoThePaddleIsCaughtAsItArrives) {
    DeviceComplex& paddle = MakePaddle();
    bool deleted = false;
    CBonus* bonus = Drop(new WatchedBonus(ContactX(4.0f), ContactY(12.0f), &deleted));
    float lastDy = 0.0f;
    while (!deleted) {
        // Ends the loop if the bonus falls past without being caught. The read is allowed because
        // the loop has just seen that the bonus is not deleted.
        ASSERT_GT(bonus->y, ContactY(-7.0f));
        bonus->move(0.01f);
        // Noted before the touch, since the touch may delete the bonus.
        lastDy = bonus->y - ContactY(0.0f);
        bonus->touchesDevice(&paddle);
    }
    EXPECT_LE(lastDy, 7.0f);
    EXPECT_GT(lastDy, 5.0f) << "caught at the top of its outline";
    EXPECT_EQ(mGame->lives, 4);
}

TEST_F(BonusTest, DrawsTheGlowThenTheModelUpright) {
    ASSERT_TRUE(test_images::WritePng("Graphics/sparkle.png", 4, 4, 0xFFFFFFFF));
    ASSERT_TRUE(test_images::WritePng("Graphics/lifebonus.png", 29, 27, 0xFFFF0000));
    CBonus* bonus = Drop(new CLifeBonus(30.0f, 60.0f, 65.0f));
    for (int tick = 0; tick < 7; ++tick) bonus->tick(0.02f);  // swayed, glow at 7.2
    // Forgets whatever was recorded during setup, so that the two calls counted below come from
    // this one draw.
    mRecorder.Clear();

    bonus->draw(-1);

    const auto& calls = mRecorder.Calls();
    // The glow must be drawn first to lie behind the model. A wrong count stops the test before
    // the calls are indexed.
    ASSERT_EQ(calls.size(), 2u);
    const auto& glow = calls[0];
    const auto& model = calls[1];
    EXPECT_EQ(glow.image, GetTexture("Graphics\\sparkle.png"));
    EXPECT_EQ(model.image, GetTexture("Graphics\\lifebonus.png"));
    for (const auto& call : calls) {
        EXPECT_EQ(call.drawMode, Sexy::Graphics::DRAWMODE_NORMAL);
        EXPECT_FALSE(call.colorize);
        EXPECT_EQ(call.angle, 0.0);
    }
    // The glow is glowSize units across and upright, the model at its own
    // pixel size, both centred on the bonus.
    const float x = BoardToWindowX(30.0f);
    const float y = BoardToWindowY(60.0f);
    EXPECT_EQ(glow.dest, PixelRect(x, y, BoardWidthToWindow(bonus->glowSize),
                                   BoardHeightToWindow(bonus->glowSize)));
    // Dividing by the window size turns 29 by 27 pixels into the relative size that PixelRect
    // takes, and PixelRect multiplies it back.
    EXPECT_EQ(model.dest, PixelRect(x, y, 29.0f / 800, 27.0f / 600));
}

}  // namespace
