// The bomb brick and the blast it sets off: the fuses it lights around it, the
// explosions it shows and the rows of bombs that go off one after the other.
#include "game/objects/bricks/BombBrick.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/objects/HitSide.h"
#include "game/objects/balls/BallKind.h"
#include "game/objects/bricks/BrickTestBoard.h"
#include "game/objects/bricks/UsualBrick.h"
#include "game/objects/effects/Explosion.h"

namespace {

using Strings = std::vector<std::string>;

// One step of the level grid across and upright.
constexpr float kGridX = 5.61f;
// One step either way lies inside the blast, whose edge the table of offsets below puts between
// 6.1 and 6.11 across and between 3.9 and 3.92 upright. Two steps, 11.22 or 6.84, lie outside it.
constexpr float kGridY = 3.42f;

class BombBrickTest : public brick_test::BrickBoard {
protected:
    CBombBrick* Bomb(float x, float y) { return Place(new CBombBrick(x, y, 65.0f, "")); }
    CUsualBrick* Usual(float x, float y) { return Place(new CUsualBrick(x, y, 65.0f, 1, "")); }
    // Picks the explosions out of the effects by their dynamic type and keeps the order of the
    // list. The tests rely on that order when they tell the first explosion from the second.
    std::vector<CExplosion*> Explosions() const {
        std::vector<CExplosion*> found;
        for (CGameObject* effect : mGame->effects) {
            if (auto* explosion = dynamic_cast<CExplosion*>(effect)) found.push_back(explosion);
        }
        return found;
    }
    // Passes the brick's own period as the elapsed time, so one call is one full step whatever the
    // period is.
    static void Tick(CBrick* brick, int ticks) {
        for (int i = 0; i < ticks; ++i) brick->tick(brick->period);
    }
};

// One hit sets off a chain: the ball's own sound, then the bomb's explosion, then the blast's.
// That is why explode.wav is expected twice and two explosions stand at the same spot. The slope
// comes back negated, as from other bricks.
TEST_F(BombBrickTest, UsualHitSetsTheBombOffForTenPoints) {
    CBombBrick* bomb = Bomb(30.0f, 60.0f);
    EXPECT_EQ(bomb->modelName, "bombbrick.x");
    EXPECT_EQ(BricksLeft, 1);
    EXPECT_EQ(bomb->ballHit(BALL_USUAL, SIDE_BOTTOM, 2.0f), -2.0f);
    EXPECT_EQ(bomb->dead, 1);
    EXPECT_EQ(mGame->score, 10);
    EXPECT_EQ(TakeFlames(), 1u);
    EXPECT_EQ(TakeSounds(), (Strings{"ballrect.wav", "explode.wav", "explode.wav"}));

    // The bomb's own explosion at its depth and the blast's in front of the bricks.
    auto explosions = Explosions();
    ASSERT_EQ(explosions.size(), 2u);
    for (CExplosion* explosion : explosions) {
        EXPECT_EQ(explosion->x, 30.0f);
        EXPECT_EQ(explosion->y, 60.0f);
        EXPECT_EQ(explosion->imagePath, "Graphics\\explosion.jpg");
        EXPECT_EQ(explosion->size, 10.0f);
        EXPECT_FLOAT_EQ(explosion->period, 0.01f);
    }
    EXPECT_EQ(explosions[0]->z, 65.0f);
    EXPECT_EQ(explosions[1]->z, 60.0f);
}

// The neighbour is the proof that the blast really went off, since a bomb that merely died would
// leave its fuse unlit. The neighbour has not burnt down yet, so the 10 points are the bomb's
// alone.
TEST_F(BombBrickTest, EveryWayOfDestroyingABombSetsItOff) {
    const struct {
        const char* what;
        void (*hit)(CBombBrick&);
    } cases[] = {
        {"damage", [](CBombBrick& b) { b.damage(); }},
        {"fire ball", [](CBombBrick& b) { b.ballHit(BALL_FIRE, SIDE_TOP, 1.0f); }},
        {"blast", [](CBombBrick& b) { b.fireHit(); }},
        {"end of level", [](CBombBrick& b) { b.vanish(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CBombBrick* bomb = Bomb(30.0f, 20.0f);
        CUsualBrick* neighbour = Usual(30.0f + kGridX, 20.0f);
        // Points are compared with the score before the hit, because clear at the end of a pass is
        // not relied on to reset them.
        int scoreBefore = mGame->score;
        c.hit(*bomb);
        EXPECT_EQ(bomb->dead, 1);
        EXPECT_EQ(mGame->score, scoreBefore + 10);
        EXPECT_EQ(neighbour->fuseLit, 1);
        mGame->clear();
    }
}

// A blast only lights the next bomb's fuse, and the bomb goes off from its own ticks. With a fuse
// of 0.1 and a period of 0.1 the first tick brings it to 0, the second takes it below, and the
// third destroys the bomb, which then lights its own neighbour.
TEST_F(BombBrickTest, RowOfBombsGoesOffOneFuseAfterTheOther) {
    CBombBrick* row[3] = {Bomb(20.0f, 50.0f), Bomb(20.0f + kGridX, 50.0f),
                          Bomb(20.0f + 2 * kGridX, 50.0f)};
    row[0]->ballHit(BALL_USUAL, SIDE_BOTTOM, 1.0f);
    EXPECT_EQ(row[1]->fuseLit, 1);
    EXPECT_FLOAT_EQ(row[1]->fuseTime, 0.1f);
    EXPECT_EQ(row[2]->fuseLit, 0) << "two grid steps are out of the blast";

    Tick(row[1], 2);
    EXPECT_EQ(row[1]->dead, 0);
    Tick(row[1], 1);
    EXPECT_EQ(row[1]->dead, 1) << "at the third tick";
    EXPECT_EQ(row[2]->fuseLit, 1);
    Tick(row[2], 3);
    EXPECT_EQ(row[2]->dead, 1);
    // Three bombs at 10 points: the later blasts reach back to bombs that are already dead without
    // scoring them again.
    EXPECT_EQ(mGame->score, 30);
    EXPECT_EQ(TakeFlames(), 3u);
}

// Measured from the blast point at the origin, so that the reach is exact.
TEST_F(BombBrickTest, BlastReachesTheNeighbouringGridCells) {
    const struct {
        float dx;
        float dy;
        bool caught;
    } cases[] = {
        {0.0f, 0.0f, true},   {kGridX, 0.0f, true},      {-kGridX, -kGridY, true},
        {6.1f, 3.9f, true},   {6.11f, 0.0f, false},      {0.0f, 3.92f, false},
        {-6.2f, 0.0f, false}, {2 * kGridX, 0.0f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "offset " << c.dx << ", " << c.dy);
        CUsualBrick* later = Usual(c.dx, c.dy);
        // The last argument chooses the effect. With false the bricks in reach only get a lit fuse
        // and stay alive; with true they are destroyed on the spot.
        mGame->explodeAt(0.0f, 0.0f, false);
        EXPECT_EQ(later->fuseLit, c.caught ? 1 : 0);
        EXPECT_EQ(later->dead, 0);
        // Removes the brick with the lit fuse, so that the second blast meets only the new brick
        // and the score below is 0 or 5.
        mGame->clear();

        CUsualBrick* now = Usual(c.dx, c.dy);
        mGame->explodeAt(0.0f, 0.0f, true);
        EXPECT_EQ(now->dead, c.caught ? 1 : 0);
        EXPECT_EQ(mGame->score, c.caught ? 5 : 0);
        mGame->clear();
        mGame->score = 0;
    }
}

TEST_F(BombBrickTest, BlastPlaysItsSoundAndShowsItsExplosionEvenOverNothing) {
    mGame->explodeAt(12.0f, 34.0f, true);
    EXPECT_EQ(TakeSounds(), Strings{"explode.wav"});
    auto explosions = Explosions();
    ASSERT_EQ(explosions.size(), 1u);
    EXPECT_EQ(explosions[0]->x, 12.0f);
    EXPECT_EQ(explosions[0]->y, 34.0f);
    EXPECT_EQ(explosions[0]->z, 60.0f);
}

// The delay stays at 0.3 while the fuse burns to 0.2, so a restarted fuse would show up as 0.3.
// What decides is the time left, not the lit flag: at exactly 0 the brick is still alive and the
// next blast gives it the full delay again.
TEST_F(BombBrickTest, SecondBlastRelightsOnlyAFuseThatStandsAtZero) {
    mGame->ExplosionDelay = 0.3f;
    CUsualBrick* brick = Usual(40.0f, 40.0f);
    mGame->explodeAt(40.0f, 40.0f, false);
    EXPECT_FLOAT_EQ(brick->fuseTime, 0.3f);
    Tick(brick, 1);
    mGame->explodeAt(40.0f, 40.0f, false);
    EXPECT_FLOAT_EQ(brick->fuseTime, 0.2f) << "a burning fuse keeps its time";

    mGame->ExplosionDelay = 0.1f;
    // Set by hand so that one tick of 0.1 lands on exactly 0. Burning down from 0.3 in float steps
    // could miss it by a rounding error.
    brick->fuseTime = 0.1f;
    Tick(brick, 1);
    ASSERT_EQ(brick->fuseTime, 0.0f);
    mGame->explodeAt(40.0f, 40.0f, false);
    EXPECT_FLOAT_EQ(brick->fuseTime, 0.1f);
    EXPECT_EQ(brick->dead, 0);
}

}  // namespace
