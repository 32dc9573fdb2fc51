// What each of the sixteen bonuses does when the paddle catches it: its
// sound, its message and its effect, each in its turn.
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "game/objects/bonuses/BigBonus.h"
#include "game/objects/bonuses/BonusTestBoard.h"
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

namespace {

using Strings = std::vector<std::string>;

// Wraps a constructor, whose address cannot be taken, in a plain function. The instantiations for
// the different bonus classes have one signature, so one table column and Catch can take them all.
template <typename Bonus>
CBonus* Make(float x, float y, float z) {
    return new Bonus(x, y, z);
}

// The paddle is normal with no gun, magnet or shield; one ball flies and one
// is held, both usual at speed 0.4; the field has three walls; 3 lives.
constexpr const char* kBefore =
    "lives 3, score 0, kind 0, balls U0.40 Uh0.40, paddle top.x 14.6 bottom.x gun 0 magnet 0 "
    "shield 0, walls 3.000000 87.000000 84.500000";

// One row of the table. The after text is compared with the whole PlayState line, so a change to
// the format in PlayState means changing kBefore and the rows together.
struct EffectCase {
    const char* name;
    CBonus* (*make)(float x, float y, float z);
    void (*arrange)(CGame& game);  // may be null
    const char* sound;
    const char* message;
    const char* after;  // with the 5 points of the catch
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// EffectCase. Without it a failing row would be printed as the raw bytes of its pointers.
void PrintTo(const EffectCase& c, std::ostream* out) {
    *out << c.name;
}

void SmallPaddle(CGame& game) {
    game.device->makeSmaller();
}
// The same pair for the big paddle: growing to 19.7 lets the held ball go, a catch at 19.7 already
// does not.
void BigPaddle(CGame& game) {
    game.device->makeBigger();
}
// Gives the usual ball bonus something to undo. With usual balls on the board its row would differ
// from kBefore by the 5 points alone.
void FireBalls(CGame& game) {
    game.setFireBalls();
}
// Lets the row show that magnet 1 and shield 1 stand together: catching the magnet does not switch
// the shield off.
void ShieldOn(CGame& game) {
    game.device->shield = 1;
}
// Adds the fourth wall in advance. The row then expects a single 5.000000 at the end, so a second
// catch must not add the wall twice. The walls live outside the game object, hence the unnamed
// parameter.
void WallUp(CGame&) {
    FieldBorders.push_back(5.0f);
}

// The speeds go from 0.40 to 0.30 or 0.50, for the flying and the held ball alike. The ball
// bonuses add to the two balls there: two more make 4 and six more make 8, and the new ones fly.
// The Shield and Wall rows expect those very words, not the Schild and Mauer of the language file.
const EffectCase kEffects[] = {
    {"Life", Make<CLifeBonus>, nullptr, "lifebonus.wav", "Extra life",
     "lives 4, score 5, kind 0, balls U0.40 Uh0.40, paddle top.x 14.6 bottom.x gun 0 magnet 0 "
     "shield 0, walls 3.000000 87.000000 84.500000"},
    {"Slow", Make<CSlowBonus>, nullptr, "slowbonus.wav", "Balls slow down",
     "lives 3, score 5, kind 0, balls U0.30 Uh0.30, paddle top.x 14.6 bottom.x gun 0 magnet 0 "
     "shield 0, walls 3.000000 87.000000 84.500000"},
    {"Fast", Make<CFastBonus>, nullptr, "fastbonus.wav", "Balls speed up",
     "lives 3, score 5, kind 0, balls U0.50 Uh0.50, paddle top.x 14.6 bottom.x gun 0 magnet 0 "
     "shield 0, walls 3.000000 87.000000 84.500000"},
    {"3", Make<CThreeBallsBonus>, nullptr, "3bonus.wav", "Three balls",
     "lives 3, score 5, kind 0, balls U0.40 Uh0.40 U0.40 U0.40, paddle top.x 14.6 bottom.x gun 0 "
     "magnet 0 shield 0, walls 3.000000 87.000000 84.500000"},
    {"7", Make<CSevenBallsBonus>, nullptr, "7bonus.wav", "Seven balls",
     "lives 3, score 5, kind 0, balls U0.40 Uh0.40 U0.40 U0.40 U0.40 U0.40 U0.40 U0.40, paddle "
     "top.x 14.6 bottom.x gun 0 magnet 0 shield 0, walls 3.000000 87.000000 84.500000"},
    {"Small", Make<CSmallBonus>, nullptr, "smallbonus.wav", "Small paddle",
     "lives 3, score 5, kind 0, balls U0.40 U0.40, paddle top-small.x 11.2 bottom.x gun 0 magnet "
     "0 shield 0, walls 3.000000 87.000000 84.500000"},
    {"Small at the smallest", Make<CSmallBonus>, SmallPaddle, "smallbonus.wav", "Small paddle",
     "lives 3, score 5, kind 0, balls U0.40 Uh0.40, paddle top-small.x 11.2 bottom.x gun 0 magnet "
     "0 shield 0, walls 3.000000 87.000000 84.500000"},
    {"Big", Make<CBigBonus>, nullptr, "bigbonus.wav", "Big paddle",
     "lives 3, score 5, kind 0, balls U0.40 U0.40, paddle top-big.x 19.7 bottom.x gun 0 magnet 0 "
     "shield 0, walls 3.000000 87.000000 84.500000"},
    {"Big at the biggest", Make<CBigBonus>, BigPaddle, "bigbonus.wav", "Big paddle",
     "lives 3, score 5, kind 0, balls U0.40 Uh0.40, paddle top-big.x 19.7 bottom.x gun 0 magnet 0 "
     "shield 0, walls 3.000000 87.000000 84.500000"},
    {"UsualBall", Make<CUsualBallBonus>, FireBalls, "usualballbonus.wav", "Usual ball",
     "lives 3, score 5, kind 0, balls U0.40 Uh0.40, paddle top.x 14.6 bottom.x gun 0 magnet 0 "
     "shield 0, walls 3.000000 87.000000 84.500000"},
    {"Plasma", Make<CPlasmaBonus>, nullptr, "plasmabonus.wav", "Plasma ball",
     "lives 3, score 5, kind 2, balls P0.40 Ph0.40, paddle top.x 14.6 bottom.x gun 0 magnet 0 "
     "shield 0, walls 3.000000 87.000000 84.500000"},
    {"FireBall", Make<CFireBallBonus>, nullptr, "fireballbonus.wav", "Fire ball",
     "lives 3, score 5, kind 1, balls F0.40 Fh0.40, paddle top.x 14.6 bottom.x gun 0 magnet 0 "
     "shield 0, walls 3.000000 87.000000 84.500000"},
    {"Bullet", Make<CBulletBonus>, nullptr, "bulletbonus.wav", "Gun: bullets",
     "lives 3, score 5, kind 0, balls U0.40 Uh0.40, paddle top.x 14.6 bottom-fire.x gun 1 magnet "
     "0 shield 0, walls 3.000000 87.000000 84.500000"},
    {"Missile", Make<CMissileBonus>, nullptr, "missilebonus.wav", "Gun: missiles",
     "lives 3, score 5, kind 0, balls U0.40 Uh0.40, paddle top.x 14.6 bottom-missile.x gun 2 "
     "magnet 0 shield 0, walls 3.000000 87.000000 84.500000"},
    {"SuperMissile", Make<CSuperMissileBonus>, nullptr, "supermissilebonus.wav", "Super missiles",
     "lives 3, score 5, kind 0, balls U0.40 Uh0.40, paddle top.x 14.6 bottom-supermissile.x gun 3 "
     "magnet 0 shield 0, walls 3.000000 87.000000 84.500000"},
    {"Magnet", Make<CMagnetBonus>, nullptr, "magnetbonus.wav", "Magnetic paddle",
     "lives 3, score 5, kind 0, balls U0.40 Uh0.40, paddle top.x 14.6 bottom.x gun 0 magnet 1 "
     "shield 0, walls 3.000000 87.000000 84.500000"},
    {"Magnet with the shield on", Make<CMagnetBonus>, ShieldOn, "magnetbonus.wav",
     "Magnetic paddle",
     "lives 3, score 5, kind 0, balls U0.40 Uh0.40, paddle top.x 14.6 bottom.x gun 0 magnet 1 "
     "shield 1, walls 3.000000 87.000000 84.500000"},
    {"Shield", Make<CShieldBonus>, nullptr, "shieldbonus.wav", "Shield",
     "lives 3, score 5, kind 0, balls U0.40 Uh0.40, paddle top.x 14.6 bottom.x gun 0 magnet 0 "
     "shield 1, walls 3.000000 87.000000 84.500000"},
    {"Wall", Make<CWallBonus>, nullptr, "wallbonus.wav", "Wall",
     "lives 3, score 5, kind 0, balls U0.40 Uh0.40, paddle top.x 14.6 bottom.x gun 0 magnet 0 "
     "shield 0, walls 3.000000 87.000000 84.500000 5.000000"},
    {"Wall with the wall up", Make<CWallBonus>, WallUp, "wallbonus.wav", "Wall",
     "lives 3, score 5, kind 0, balls U0.40 Uh0.40, paddle top.x 14.6 bottom.x gun 0 magnet 0 "
     "shield 0, walls 3.000000 87.000000 84.500000 5.000000"},
};

class BonusEffectTest : public bonus_test::BonusBoard {
protected:
    // The callback captures locals of the test body, which are gone by now. It is dropped before
    // the base class tears the board down, so that a sound played on the way cannot run it.
    void TearDown() override {
        mSounds->onPlay = nullptr;
        BonusBoard::TearDown();
    }

    // Drops the bonus onto the paddle's top and lets the paddle touch it.
    int32_t Catch(CBonus* (*make)(float x, float y, float z)) {
        // A height of 5.5 above the contact centre, straight over the middle, is within the
        // paddle's reach. A caught bonus is deleted during touchesDevice, so only the returned 1
        // or 0 is handed on and never the pointer.
        return Drop(make(ContactX(0.0f), ContactY(5.5f), 65.0f))->touchesDevice(mGame->device);
    }
};

// Joins the board to the table: the test body runs once for a row, on a fresh fixture, and reads
// the row through GetParam.
class EachBonusEffect : public BonusEffectTest, public testing::WithParamInterface<EffectCase> {};

// Takes the play state three times: before the catch, from inside the sound callback, and after
// the catch. The middle one proves the order, since whatever has changed by then happened before
// the sound.
TEST_P(EachBonusEffect, SoundsThenPostsItsMessageThenActs) {
    const EffectCase& c = GetParam();
    // Has to come before arrange, which works on the paddle and the balls.
    PaddleWithBalls();
    if (c.arrange) {
        c.arrange(*mGame);
    } else {
        // Only rows without an arrange step start from the common state. For them this also proves
        // that the differences in the after text come from the catch.
        EXPECT_EQ(PlayState(), kBefore);
    }
    const std::string before = PlayState();
    std::string atSound;
    // A count that cannot occur here, so that the check for 0 fails if the sound callback never
    // runs.
    size_t messagesAtSound = 99;
    // Runs while the catch is still in progress, at the moment the sound is played.
    mSounds->onPlay = [&] {
        atSound = PlayState();
        messagesAtSound = mGame->pendingMessages.size();
    };

    EXPECT_EQ(Catch(c.make), 1);

    EXPECT_EQ(TakeSounds(), Strings{c.sound});
    EXPECT_EQ(messagesAtSound, 0u) << "the sound comes before the message";
    // The comparison starts at ", kind" because lives and score stand before it in the line. The 5
    // points may therefore be added before or after the sound without failing here.
    EXPECT_EQ(atSound.substr(atSound.find(", kind")), before.substr(before.find(", kind")))
        << "the sound comes before the effect";
    EXPECT_EQ(Strings(mGame->pendingMessages.begin(), mGame->pendingMessages.end()),
              Strings{c.message});
    EXPECT_EQ(PlayState(), c.after);
    EXPECT_TRUE(mGame->bonuses.empty()) << "a caught bonus is gone";
}

// GoogleTest allows only letters, digits and underscores in these names, so the rest is cut:
// "Small at the smallest" becomes "Smallatthesmallest". Names must still differ after the cut, or
// the suite cannot be registered.
std::string CaseName(const testing::TestParamInfo<EffectCase>& info) {
    std::string name;
    for (const char* c = info.param.name; *c; ++c) {
        // The cast matters because isalnum is undefined for negative values, which a plain char
        // may hold.
        if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(Bonuses, EachBonusEffect, testing::ValuesIn(kEffects), CaseName);

// The cases share one paddle and run on from each other. The second case, for example, starts with
// the bullets that the first one ended with, so a gun must replace whatever was there before,
// along with the paddle's bottom model.
TEST_F(BonusEffectTest, TheLaterOfTwoGunsWins) {
    const struct {
        CBonus* (*first)(float, float, float);
        CBonus* (*second)(float, float, float);
        int32_t gun;
        const char* bottomModel;
    } cases[] = {
        {Make<CMissileBonus>, Make<CBulletBonus>, DeviceComplex::GUN_BULLETS, "bottom-fire.x"},
        {Make<CBulletBonus>, Make<CSuperMissileBonus>, DeviceComplex::GUN_SUPER_MISSILES,
         "bottom-supermissile.x"},
        {Make<CSuperMissileBonus>, Make<CMissileBonus>, DeviceComplex::GUN_MISSILES,
         "bottom-missile.x"},
    };
    DeviceComplex& paddle = PaddleWithBalls();
    for (const auto& c : cases) {
        // A miss ends the test here, since the gun checked below would then be left over from an
        // earlier catch.
        ASSERT_EQ(Catch(c.first), 1);
        ASSERT_EQ(Catch(c.second), 1);
        EXPECT_EQ(paddle.gun, c.gun);
        EXPECT_EQ(paddle.bottom->modelName, c.bottomModel);
    }
    // Three cases of two catches at 5 points: being replaced does not take the first bonus's
    // points away.
    EXPECT_EQ(mGame->score, 30);
}

}  // namespace
