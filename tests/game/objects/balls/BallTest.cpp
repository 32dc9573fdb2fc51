// The balls of the three kinds: what they are made with, their tick with its
// trail and the lost ball, and the frame of the strip that the spin shows.
#include "game/objects/balls/Ball.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BallTestBoard.h"
#include "engine/GraphicsEngine.h"
#include "engine/MusicManager.h"
#include "game/objects/balls/BallKind.h"
#include "game/objects/balls/FireBall.h"
#include "game/objects/balls/PlasmaBall.h"
#include "game/objects/particles/ParticleSystem.h"
#include "game/objects/particles/Trail.h"
#include "platform/FileSystem.h"
#include "platform/SexyAppBase.h"
#include "platform/SoundManager.h"
#include "support/HeadlessApp.h"
#include "support/RecordingGraphics.h"
#include "support/RecordingSounds.h"
#include "support/TempFolder.h"
#include "support/TestImages.h"

namespace {

using ball_test::BallBoard;

using NewBall = std::function<CBall*(float x, float y, float slope, float intercept, float speed,
                                     int32_t held, int32_t leaving, float previousStep)>;
using RebuiltBall =
    std::function<CBall*(float x, float y, float z, float slope, float intercept, int32_t direction,
                         float speed, int32_t held, int32_t leaving, float previousStep)>;

// One row of the table of kinds: the look expected of a ball and two factories, so that the same
// test body can run over classes it does not name. A factory's caller owns the ball it returns.
struct KindCase {
    int32_t kind;
    const char* texturePath;
    uint32_t trailColourA;
    uint32_t trailColourB;
    NewBall make;
    RebuiltBall rebuild;
};

// The class is known only at compile time, so the template builds it into two lambdas, one for
// each constructor; the longer one also takes depth and direction. The braces fill KindCase in the
// order of its fields, and as both colours have the same type, swapping them would still compile.
template <typename Ball>
KindCase Kind(int32_t kind, const char* path, uint32_t a, uint32_t b) {
    return {kind,
            path,
            a,
            b,
            [](float x, float y, float k, float i, float s, int32_t h, int32_t l, float p) {
                return new Ball(x, y, k, i, s, h, l, p);
            },
            [](float x, float y, float z, float k, float i, int32_t d, float s, int32_t h,
               int32_t l, float p) { return new Ball(x, y, z, k, i, d, s, h, l, p); }};
}

// The table is built at the first call and lives until the program ends, so the reference stays
// valid for any test that holds it.
const std::vector<KindCase>& Kinds() {
    static const std::vector<KindCase> kinds = {
        Kind<CBall>(BALL_USUAL, "Graphics\\ball.png", 0x3F3FFF, 0x7F7FFF),
        Kind<CPlasmaBall>(BALL_PLASMA, "Graphics\\plasmaball.png", 0x7FFF7F, 0x3FFF3F),
        Kind<CFireBall>(BALL_FIRE, "Graphics\\fireball.png", 0xFF0000, 0xFF7F00),
    };
    return kinds;
}

// These are fields that neither constructor takes as an argument, so both must set them alike.
// What is passed in, such as slope and held, is left to the calling tests.
void ExpectFreshBallState(CBall& ball) {
    EXPECT_FLOAT_EQ(ball.period, 0.01f);
    EXPECT_FLOAT_EQ(ball.spinAngle, 0.0f);
    EXPECT_FLOAT_EQ(ball.radius, 1.2f);
    EXPECT_FLOAT_EQ(ball.pendingSlope, 0.0f);
    EXPECT_EQ(ball.pendingSide, -1);
    EXPECT_EQ(ball.dead, 0);
    EXPECT_EQ(ball.touchesDevice(nullptr), 0);
}

class BallTest : public BallBoard {};

TEST_F(BallTest, NewBallTakesItsKindsLookAndTheGamesSpeedSettings) {
    // The settings are changed before any ball is made because a ball copies them into its speed
    // functor when it is constructed.
    mGame->MaxBallSpeed = 1.5f;
    mGame->MinBallSpeed = 0.2f;
    mGame->DBallSpeed = 0.02f;
    for (const auto& kind : Kinds()) {
        SCOPED_TRACE(kind.texturePath);
        // These balls never join the board, so the unique_ptr has to free them. The arguments
        // agree with each other, 0.5 x 20 + 20 = 30, and held differs from leaving so that a
        // mix-up of the two would show.
        std::unique_ptr<CBall> ball(kind.make(20.0f, 30.0f, 0.5f, 20.0f, 0.4f, 1, 0, 0.3f));
        EXPECT_STREQ(ball->texturePath, kind.texturePath);
        EXPECT_EQ(ball->trailColourA, kind.trailColourA);
        EXPECT_EQ(ball->trailColourB, kind.trailColourB);
        EXPECT_FLOAT_EQ(ball->x, 20.0f);
        EXPECT_FLOAT_EQ(ball->y, 30.0f);
        // Depth and direction are not among this constructor's arguments: a new ball starts at 61
        // and flies to the right.
        EXPECT_FLOAT_EQ(ball->z, 61.0f);
        EXPECT_FLOAT_EQ(ball->slope, 0.5f);
        EXPECT_FLOAT_EQ(ball->intercept, 20.0f);
        EXPECT_EQ(ball->direction, 1);
        EXPECT_EQ(ball->held, 1);
        EXPECT_EQ(ball->leaving, 0);
        ExpectFreshBallState(*ball);

        // The change limit follows DBallSpeed at five times its value: 0.02 gives the 0.1 here,
        // and the usual 0.01 gives the 0.05 of the rebuilt ball.
        board_test::ExpectSpeedFunctor(ball->speedFunctor, {0.4f, 0.3f, 1.5f, 0.2f, 0.1f, 0.01f});
    }
}

// Depth 58 and direction -1 differ from what a new ball starts with, so a constructor that dropped
// either argument would fail here. The line again passes through the ball: -2 x 20 + 70 = 30.
TEST_F(BallTest, RebuiltBallKeepsTheOldBallsDepthAndDirection) {
    for (const auto& kind : Kinds()) {
        SCOPED_TRACE(kind.texturePath);
        std::unique_ptr<CBall> ball(
            kind.rebuild(20.0f, 30.0f, 58.0f, -2.0f, 70.0f, -1, 0.7f, 0, 1, -1.0f));
        EXPECT_STREQ(ball->texturePath, kind.texturePath);
        EXPECT_EQ(ball->trailColourA, kind.trailColourA);
        EXPECT_FLOAT_EQ(ball->z, 58.0f);
        EXPECT_EQ(ball->direction, -1);
        EXPECT_FLOAT_EQ(ball->slope, -2.0f);
        EXPECT_FLOAT_EQ(ball->intercept, 70.0f);
        EXPECT_EQ(ball->held, 0);
        EXPECT_EQ(ball->leaving, 1);
        EXPECT_FLOAT_EQ(ball->speedFunctor.speed, 0.7f);
        EXPECT_FLOAT_EQ(ball->speedFunctor.previousStep, -1.0f);
        EXPECT_FLOAT_EQ(ball->speedFunctor.changeLimit, 0.05f);
        ExpectFreshBallState(*ball);
    }
}

class BallTrailTest : public BallBoard {
protected:
    // back() on an empty list is undefined, so a ball must have ticked first. Right after a tick
    // the last system is the one that this ball made.
    CParticleSystem* lastSystem() {
        return static_cast<CParticleSystem*>(mGame->particleSystems.back());
    }
};

// The point takes the second of the ball's two trail colours, and its age of 0 shows that the tick
// that makes it does not age it as well.
TEST_F(BallTrailTest, UsualAndFireBallsLeaveOneTrailPointAtTheBall) {
    struct Case {
        const char* name;
        bool fire;
        float rate;
        uint32_t colour;
    };
    const Case cases[] = {{"usual", false, 4.0f, 0x7F7FFF}, {"fire", true, 2.0f, 0xFF7F00}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        mGame->particleSystems.clear();
        CBall* ball = c.fire ? addBall<CFireBall>(30.0f, 40.0f) : addBall(30.0f, 40.0f);
        ball->tick(0.01f);
        ASSERT_EQ(mGame->particleSystems.size(), 1u);
        // The cast tells a CTrail from a plain particle system, which is what a plasma ball
        // leaves.
        auto* trail = dynamic_cast<CTrail*>(mGame->particleSystems[0]);
        ASSERT_NE(trail, nullptr);
        EXPECT_FLOAT_EQ(trail->originX, 30.0f);
        EXPECT_FLOAT_EQ(trail->originY, 40.0f);
        EXPECT_FLOAT_EQ(trail->originZ, 61.0f);
        EXPECT_FLOAT_EQ(trail->size, 4.0f);
        EXPECT_FLOAT_EQ(trail->spread, 0.7f);
        EXPECT_FLOAT_EQ(trail->rate, c.rate);
        ASSERT_EQ(trail->particles.size(), 1u);
        EXPECT_EQ(trail->particles[0].colour, c.colour);
        EXPECT_FLOAT_EQ(trail->particles[0].age, 0.0f);
        // Clearing the list would only drop the pointer, so the trail is freed before the next
        // row.
        delete trail;
        mGame->particleSystems.clear();
    }
}

// Of the frames 0 to 5 only 0 and 3 show a point, but the system is made on all six. Nothing is
// cleared in between, so two balls leave 12 systems.
TEST_F(BallTrailTest, WithoutHardware3DUsualAndFireTrailsShowAPointOnEveryThirdFrame) {
    ApplyEffectQuality(false);
    CBall* usual = addBall(30.0f, 40.0f);
    CBall* fire = addBall<CFireBall>(50.0f, 40.0f);
    for (int frame = 0; frame < 6; ++frame) {
        // The balls are ticked directly, with no game frame around them, so the counter that thins
        // the trail is moved by hand.
        mGame->frameCounter = frame;
        for (CBall* ball : {usual, fire}) {
            ball->tick(0.01f);
            SCOPED_TRACE(testing::Message() << "frame " << frame << " ball at " << ball->x);
            EXPECT_EQ(lastSystem()->particles.size(), frame % 3 == 0 ? 1u : 0u)
                << "an empty trail is made all the same";
        }
    }
    EXPECT_EQ(mGame->particleSystems.size(), 12u);
}

// Without 3D hardware the burst shrinks from 15 particles to 5, but it is not skipped. Frames 1
// and 2 are chosen because neither divides by three: a plasma ball that followed the rule of the
// other trails would be empty on both.
TEST_F(BallTrailTest, PlasmaBallLeavesABurstOfItsColoursAtEveryTick) {
    struct Case {
        bool hardware3D;
        size_t particles;
    };
    for (const Case c : {Case{true, 15u}, Case{false, 5u}}) {
        SCOPED_TRACE(c.hardware3D ? "3D hardware" : "no 3D hardware");
        ApplyEffectQuality(c.hardware3D);
        CBall* ball = addBall<CPlasmaBall>(30.0f, 40.0f);
        for (int frame = 1; frame <= 2; ++frame) {
            mGame->frameCounter = frame;
            ball->tick(0.01f);
            CParticleSystem* burst = lastSystem();
            EXPECT_EQ(dynamic_cast<CTrail*>(burst), nullptr);
            EXPECT_FLOAT_EQ(burst->originX, 30.0f);
            EXPECT_FLOAT_EQ(burst->originY, 40.0f);
            EXPECT_FLOAT_EQ(burst->size, 3.0f);
            EXPECT_FLOAT_EQ(burst->spread, 4.8f);
            EXPECT_FLOAT_EQ(burst->rate, 3.5f);
            EXPECT_EQ(burst->textureFile, "Graphics\\particle.jpg");
            ASSERT_EQ(burst->particles.size(), c.particles);
            EXPECT_EQ(burst->particles[0].colour, 0x3FFF3Fu);
        }
    }
}

// Flight belongs to move and the trail to tick, and held stops only the first. The single system
// after both calls also shows that move leaves no trail.
TEST_F(BallTrailTest, HeldBallStandsStillButStillLeavesItsTrail) {
    CBall* ball = addBall(30.0f, 40.0f, 0.5f);
    ball->held = 1;
    ball->move(0.01f);
    ball->tick(0.01f);
    EXPECT_FLOAT_EQ(ball->x, 30.0f);
    EXPECT_FLOAT_EQ(ball->y, 40.0f);
    EXPECT_EQ(mGame->particleSystems.size(), 1u);
}

class BallLostTest : public BallBoard {};

// The limit itself is still in play: -5.0 stays and -5.01 is lost. A lost ball deletes itself
// within its tick, so the falling pointer must not be used afterwards, and both the balls and the
// objects list have to let go of it.
TEST_F(BallLostTest, BallFallingBelowTheFieldIsLostAtItsTick) {
    CBall* kept = addBall(30.0f, -5.0f);
    CBall* falling = addBall(40.0f, -5.01f);
    mGame->lives = 3;
    kept->tick(0.01f);
    falling->tick(0.01f);  // deletes it
    EXPECT_EQ(mGame->balls, std::vector<CGameObject*>{kept});
    EXPECT_EQ(mGame->objects, std::vector<CEntity*>{kept});
    EXPECT_EQ(mGame->lives, 3) << "another ball is still in play";
    EXPECT_EQ(mGame->GameMode, PLAY);
    EXPECT_EQ(mGame->particleSystems.size(), 2u) << "the lost ball left its trail first";
}

// The last life makes the difference: 2 lives become 1 and a new serve, 1 becomes 0 and ends the
// game. With 0 lives the count stays at 0 instead of going negative.
TEST_F(BallLostTest, LosingTheLastBallCostsALifeAndServesAgainOrEndsTheGame) {
    struct Case {
        int lives;
        int livesAfter;
        int32_t mode;
    };
    const Case cases[] = {{3, 2, BEGIN}, {2, 1, BEGIN}, {1, 0, GAME_OVER}, {0, 0, GAME_OVER}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lives << " lives");
        mGame->lives = c.lives;
        // The row before has left the mode at BEGIN or GAME_OVER, so play is restored for the next
        // ball.
        mGame->GameMode = PLAY;
        // No pointer is kept, because this tick deletes the ball. Each row has just this one ball,
        // which makes it the last.
        addBall(30.0f, -6.0f)->tick(0.01f);
        EXPECT_TRUE(mGame->balls.empty());
        EXPECT_TRUE(mGame->objects.empty());
        EXPECT_EQ(mGame->lives, c.livesAfter);
        EXPECT_EQ(mGame->GameMode, c.mode);
    }
}

// Ball strips of 16 frames of 18 by 16 pixels.
class BallDrawTest : public BallBoard {};

// A growing spin runs through the strip backwards. For 4.8 the phase is 1 - 0.763944 = 0.236056,
// times 16 is 3.78, so frame 4 is cut out at x = 3 x 18 = 54. Spin 0 has phase 1 and would give
// 16; the modulo brings it back to the first frame.
TEST_F(BallDrawTest, SpinSelectsTheFrameOfTheStrip) {
    // The strip is 16 x 18 = 288 pixels wide. It has to exist before the ball is made, since the
    // texture is expected right afterwards.
    ASSERT_TRUE(test_images::WritePng("Graphics/ball.png", 288, 16, 0xFF3F3FFF));
    CBall* ball = addBall(55.0f, 45.0f);
    ASSERT_NE(ball->texture, nullptr);
    struct Case {
        float spin;
        int frame;
    };
    // Phase 1 - spin / 2 pi; the frame is floor(16 x phase) modulo 16, plus 1.
    const Case cases[] = {{0.0f, 1}, {0.1f, 16}, {3.1415927f, 9}, {4.8f, 4}, {6.2f, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "spin " << c.spin);
        // Calls pile up in the recorder, so it is emptied for the row's single draw to be the
        // first entry.
        mRecorder.Clear();
        ball->spinAngle = c.spin;
        ball->draw(-1);
        ASSERT_EQ(mRecorder.Calls().size(), 1u);
        const auto& call = mRecorder.Calls()[0];
        EXPECT_EQ(call.src, Sexy::Rect((c.frame - 1) * 18, 0, 18, 16));
        EXPECT_EQ(call.dest.mWidth, 18);
        EXPECT_EQ(call.dest.mHeight, 16);
        // Board (55, 45) is the window point (0.5025, 0.50333).
        EXPECT_NEAR(call.dest.mX + 9, 402, 1);
        // Half the frame's height leads from its top edge to its centre: 0.50333 of a window 600
        // high is 302, as 0.5025 of 800 across is 402. One pixel is allowed for rounding.
        EXPECT_NEAR(call.dest.mY + 8, 302, 1);
    }
}

// No image is written for this ball, so its texture is null and draw has to return before using
// it.
TEST_F(BallDrawTest, BallWithoutItsImageDrawsNothing) {
    CBall* ball = addBall<CFireBall>(55.0f, 45.0f);
    ASSERT_EQ(ball->texture, nullptr);
    ball->draw(-1);
    EXPECT_TRUE(mRecorder.Calls().empty());
}

class BallSoundTest : public BallDrawTest {
protected:
    // The wall event with one file, played into the recorder.
    RecordingSounds* listenToSounds() {
        // The order matters: the files come first, then the recorder takes the place of the sound
        // manager, and only then are the events set up, so that they find both.
        WriteTextFile("Sound/ballwall.wav", "");
        WriteTextFile("sound.ini", "[ballwall.wav]\nfile0=Sound\\ballwall.wav\n");
        auto* sounds = new RecordingSounds;
        // The old manager is freed before its pointer is overwritten. Afterwards mApp and mSounds
        // point to the same recorder, and the pointer returned is only for reading, not for the
        // caller to delete.
        delete mApp.mSoundManager;
        mApp.mSoundManager = mSounds = sounds;
        InitSoundEvents();
        return sounds;
    }
};

TEST_F(BallSoundTest, EveryWallBounceSoundsTheWallEvent) {
    RecordingSounds* sounds = listenToSounds();
    // The event can be looked up only after listenToSounds has set the events up.
    const unsigned wall = static_cast<unsigned>(GetSoundEvent("ballwall.wav"));
    CBall* middle = addBall(40.0f, 40.0f, 0.5f);
    middle->move(0.01f);
    EXPECT_TRUE(sounds->plays.empty());

    // A step of about 0.2829 each way leads to (84.683, 87.183), past both walls, so one frame
    // must sound the event twice. The drift of the reflections is left unseeded, as only the
    // sounds are compared.
    CBall* corner = addBall(84.4f, 86.9f, 1.0f);  // meets the top and the right wall
    corner->move(0.01f);
    EXPECT_EQ(sounds->plays, (std::vector<unsigned>{wall, wall}));
}

}  // namespace
