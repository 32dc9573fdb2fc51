// The sprite-sheet effects and the explosions.
#include "game/objects/effects/Effect.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/MusicManager.h"
#include "game/objects/BoardFixture.h"
#include "game/objects/effects/BlastEffect.h"
#include "game/objects/effects/DeviceExplosion.h"
#include "game/objects/effects/Explosion.h"
#include "game/objects/effects/Flash.h"
#include "game/objects/effects/RobotExplosion.h"
#include "game/objects/robots/RobotAppear.h"
#include "platform/FileSystem.h"
#include "platform/SoundManager.h"
#include "support/RecordingSounds.h"
#include "support/TempFolder.h"
#include "support/TestImages.h"

namespace {

using Sexy::Graphics;
using Sexy::Rect;

// An explosion that tells when it is deleted.
class WatchedExplosion : public CExplosion {
public:
    // The base constructor sets 16 frames, and the body then overwrites the count so that a test
    // can shorten the life to 1 or 2 frames. The flag must outlive the explosion, because the
    // destructor writes through this pointer.
    WatchedExplosion(bool* deleted, int32_t frames)
        : CExplosion(55.0f, 45.0f, 0.0f, "Graphics\\explosion.jpg", 10.0f, 0.01f),
          mDeleted(deleted) {
        frameCount = frames;
    }
    // The test reads its own local flag after the deletion and so never has to touch the freed
    // explosion.
    ~WatchedExplosion() override { *mDeleted = true; }

private:
    bool* mDeleted;
};

class EffectTest : public board_test::BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        // 64 by 64 sheets: cells of 16 by 16 pixels when cut 4 x 4.
        for (const char* file : {"Graphics/explosion.jpg", "Graphics/robotappear.jpg"}) {
            ASSERT_TRUE(test_images::WriteJpg(file, 64, 64, 0xFFFFFFFF));
        }
        // The flash's sheet is not written here; the flash test makes its own.
        for (const char* file : {"Graphics/explosionr.png", "Graphics/deviceexplosion.png"}) {
            ASSERT_TRUE(test_images::WritePng(file, 64, 64, 0xFFFFFFFF));
        }
    }

    // Sound events of both effects, each with one file, played into the recorder.
    RecordingSounds* ListenToSounds() {
        WriteTextFile("Sound/robotappear.wav", "");
        WriteTextFile("Sound/deviceexplode.wav", "");
        WriteTextFile("sound.ini",
                      "[robotappear.wav]\nfile0=Sound\\robotappear.wav\n"
                      "[deviceexplode.wav]\nfile0=Sound\\deviceexplode.wav\n");
        auto* sounds = new RecordingSounds;
        // The old manager is deleted before its pointer is replaced. Both the application and the
        // global then share the recorder, and the events are set up only after sound.ini exists
        // and the swap is done. The caller gets a borrowed pointer and must not delete it.
        delete mApp.mSoundManager;
        mApp.mSoundManager = mSounds = sounds;
        InitSoundEvents();
        return sounds;
    }

    bool InEffectList(CGameObject* effect) const {
        const auto& effects = mGame->effects;
        // The search compares addresses only and never looks inside the effect.
        return std::find(effects.begin(), effects.end(), effect) != effects.end();
    }

    // The one call of drawing the effect once.
    Sexy::RecordingGraphics::Call DrawOnce(CEffect& effect) {
        // Clearing first leaves only this draw's calls in the recorder. The count is checked with
        // EXPECT because ASSERT cannot be used in a function that returns a value; an empty list
        // therefore gives a default Call instead of reading front().
        mRecorder.Clear();
        effect.draw(-1);
        EXPECT_EQ(Calls().size(), 1u);
        return Calls().empty() ? Sexy::RecordingGraphics::Call() : Calls().front();
    }
};

TEST_F(EffectTest, KindsAreMadeWithTheirSheetsSizesAndPeriods) {
    struct Case {
        std::unique_ptr<CEffect> effect;
        int32_t frames;
        const char* image;
        float size;
        float period;
    };
    // The last three kinds take only a position, so their rows pin the sheet, size, period and
    // frame count that their constructors choose. The explosion and the robot explosion take all
    // but the frame count, which they fix at 16.
    Case cases[] = {
        {std::make_unique<CEffect>(1.0f, 2.0f, 3.0f, 7, "Graphics\\any.png", 4.5f, 0.2f), 7,
         "Graphics\\any.png", 4.5f, 0.2f},
        {std::make_unique<CBlastEffect>(1.0f, 2.0f, 3.0f, 5, "Graphics\\b.png", 6.0f, 0.3f), 5,
         "Graphics\\b.png", 6.0f, 0.3f},
        {std::make_unique<CExplosion>(1.0f, 2.0f, 3.0f, "Graphics\\explosion.jpg", 10.0f, 0.01f),
         16, "Graphics\\explosion.jpg", 10.0f, 0.01f},
        {std::make_unique<CRobotExplosion>(1.0f, 2.0f, 3.0f, "Graphics\\explosionr.png", 11.0f,
                                           0.05f),
         16, "Graphics\\explosionr.png", 11.0f, 0.05f},
        {std::make_unique<CDeviceExplosion>(1.0f, 2.0f, 3.0f), 16, "Graphics\\deviceexplosion.png",
         30.0f, 0.05f},
        {std::make_unique<CRobotAppear>(1.0f, 2.0f, 3.0f), 16, "Graphics\\robotappear.jpg", 10.0f,
         0.05f},
        {std::make_unique<CFlash>(1.0f, 2.0f, 3.0f), 9, "Graphics\\flash.jpg", 1.65f, 0.01f},
    };
    // The effects stay owned by the table and never enter the game. Floats can be compared exactly
    // because the same literals are expected back, with no arithmetic between.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.image);
        EXPECT_EQ(c.effect->x, 1.0f);
        EXPECT_EQ(c.effect->y, 2.0f);
        EXPECT_EQ(c.effect->z, 3.0f);
        EXPECT_EQ(c.effect->frame, 0);
        EXPECT_EQ(c.effect->frameCount, c.frames);
        EXPECT_EQ(c.effect->imagePath, c.image);
        EXPECT_EQ(c.effect->size, c.size);
        EXPECT_EQ(c.effect->period, c.period);
        EXPECT_TRUE(c.effect->modelName.empty());
        // A null paddle is accepted, and the answer is 0 for each kind in the table.
        EXPECT_EQ(c.effect->touchesDevice(nullptr), 0);
    }
}

TEST_F(EffectTest, ExplosionShowsEachFrameOnceThenLeavesTheListAndIsDeleted) {
    bool deleted = false;
    auto* explosion = new WatchedExplosion(&deleted, 16);
    ASSERT_TRUE(mGame->addEffect(game_test::Owned(explosion)));
    // Frame 6, for example, is column 6 % 4 = 2 and row 6 / 4 = 1, so its cell starts at (32, 16).
    for (int frame = 0; frame < 16; ++frame) {
        SCOPED_TRACE(frame);
        ASSERT_EQ(explosion->frame, frame);
        // Sheet frame frame + 1, counted row by row from the top left.
        EXPECT_EQ(DrawOnce(*explosion).src, Rect(frame % 4 * 16, frame / 4 * 16, 16, 16));
        // The last frame is drawn before the tick that ends the effect, so that sixteenth tick
        // stays outside the loop. A tick of 0.01 s is one whole period and moves on by one frame.
        if (frame < 15) {
            explosion->tick(0.01f);
            ASSERT_FALSE(deleted);
            ASSERT_TRUE(InEffectList(explosion));
        }
    }
    // This call frees the explosion, so from here on only the flag and the game's lists may be
    // read.
    explosion->tick(0.01f);
    EXPECT_TRUE(deleted);
    EXPECT_TRUE(mGame->effects.empty());
    EXPECT_TRUE(mGame->objects.empty());
}

TEST_F(EffectTest, EffectOfOneFrameEndsAtItsFirstTick) {
    bool deleted = false;
    auto* effect = new WatchedExplosion(&deleted, 1);
    auto* other = new CExplosion(0.0f, 0.0f, 0.0f, "Graphics\\explosion.jpg", 10.0f, 0.01f);
    ASSERT_TRUE(mGame->addEffect(game_test::Owned(effect)));
    ASSERT_TRUE(mGame->addEffect(game_test::Owned(other)));
    effect->tick(0.01f);
    EXPECT_TRUE(deleted);
    // Only the ended effect leaves the list; its neighbour, which was never ticked, keeps its
    // place.
    EXPECT_EQ(mGame->effects, std::vector<CGameObject*>{other});
}

TEST_F(EffectTest, AdditiveSheetsKeepTheCellsPixelSizeWhateverTheirSize) {
    // If the sheet were stretched, size 10 would cover about 72 pixels (10/110 of 800) and the
    // three sizes would differ. The same 16 by 16 rectangle is expected for all of them.
    for (float size : {10.0f, 1.0f, 50.0f}) {
        SCOPED_TRACE(size);
        CExplosion explosion(55.0f, 45.0f, 0.0f, "Graphics\\explosion.jpg", size, 0.01f);
        auto call = DrawOnce(explosion);
        EXPECT_EQ(call.name, "DrawImagePart");
        // The centre (0.5025, 0.5033333) of the window is pixel (402, 302).
        EXPECT_EQ(call.dest, Rect(393, 293, 16, 16));
        EXPECT_EQ(call.drawMode, Graphics::DRAWMODE_ADDITIVE);
        EXPECT_FALSE(call.colorize);
    }
    CRobotAppear appear(55.0f, 45.0f, 0.0f);
    auto call = DrawOnce(appear);
    EXPECT_EQ(call.dest, Rect(393, 293, 16, 16));
    EXPECT_EQ(call.drawMode, Graphics::DRAWMODE_ADDITIVE);
}

TEST_F(EffectTest, BlastsAreStretchedToTheirSizeInNormalMode) {
    CDeviceExplosion device(55.0f, 45.0f, 0.0f);
    // The source remains one 16 by 16 cell while the target follows the size: 30/110 of 800 is
    // 218.18, cut to 218.
    auto call = DrawOnce(device);
    EXPECT_EQ(call.name, "DrawImageStretched");
    // 30 units: 30/110 of 800 pixels across, 30/90 of 600 high.
    EXPECT_EQ(call.dest, Rect(292, 201, 218, 200));
    EXPECT_EQ(call.src, Rect(0, 0, 16, 16));
    EXPECT_EQ(call.drawMode, Graphics::DRAWMODE_NORMAL);
    EXPECT_FALSE(call.colorize);

    // The height is 27.5/90 of 600, which is 183.3, cut to 183. Four ticks of one period each then
    // bring the frame from 0 to 4.
    CRobotExplosion robot(55.0f, 45.0f, 0.0f, "Graphics\\explosionr.png", 27.5f, 0.05f);
    robot.tick(0.05f);
    robot.tick(0.05f);
    robot.tick(0.05f);
    robot.tick(0.05f);
    call = DrawOnce(robot);
    // A quarter of the width, 200 pixels but for single precision's last bit.
    EXPECT_EQ(call.dest, Rect(301, 209, 199, 183));
    EXPECT_EQ(call.src, Rect(0, 16, 16, 16));  // the fifth frame opens the second row
}

TEST_F(EffectTest, BlastWhoseCentreIsOffTheWindowIsSkipped) {
    // The point is 75 units from the middle height of 45. At 600/90 pixels a unit that is 500
    // pixels away from row 302, so even the blast's half height of 100 pixels would not reach the
    // window.
    CDeviceExplosion device(55.0f, 120.0f, 0.0f);
    mRecorder.Clear();
    device.draw(-1);
    EXPECT_TRUE(Calls().empty());
}

TEST_F(EffectTest, MissingSheetDrawsNothingButTheEffectStillEnds) {
    bool deleted = false;
    auto* effect = new WatchedExplosion(&deleted, 2);
    // No test image has this name. The path is changed before the first draw, so the sheet is
    // never found.
    effect->imagePath = "Graphics\\nothing.jpg";
    ASSERT_TRUE(mGame->addEffect(game_test::Owned(effect)));
    // DrawOnce would fail here, since it expects exactly one call.
    effect->draw(-1);
    EXPECT_TRUE(Calls().empty());
    // The life is counted in ticks and not in successful draws: two frames need two ticks.
    effect->tick(0.01f);
    effect->tick(0.01f);
    EXPECT_TRUE(deleted);
}

TEST_F(EffectTest, RobotAppearAndDeviceExplosionSoundOnceWhenMade) {
    RecordingSounds* sounds = ListenToSounds();
    int appearId = GetSoundEvent("robotappear.wav");
    int explodeId = GetSoundEvent("deviceexplode.wav");
    // A negative id would mean an unknown event, and the casts to unsigned below would turn it
    // into a huge number.
    ASSERT_GE(appearId, 0);
    ASSERT_GE(explodeId, 0);

    CRobotAppear appear(10.0f, 20.0f, 0.0f);
    // The sound is checked before any draw or tick, which ties it to the constructor.
    EXPECT_EQ(sounds->plays, std::vector<unsigned>{static_cast<unsigned>(appearId)});
    // Drawing and ticking further would add another entry to the list if either of them played the
    // sound again.
    appear.draw(-1);
    appear.tick(0.05f);
    appear.draw(-1);
    CDeviceExplosion explosion(10.0f, 20.0f, 0.0f);
    explosion.draw(-1);
    explosion.tick(0.05f);
    EXPECT_EQ(sounds->plays, (std::vector<unsigned>{static_cast<unsigned>(appearId),
                                                    static_cast<unsigned>(explodeId)}));

    CExplosion silent(10.0f, 20.0f, 0.0f, "Graphics\\explosion.jpg", 10.0f, 0.01f);
    CRobotExplosion alsoSilent(10.0f, 20.0f, 0.0f, "Graphics\\explosionr.png", 4.0f, 0.05f);
    CFlash quiet(0.0f, 20.0f, 0.0f);
    EXPECT_EQ(sounds->plays.size(), 2u);
}

TEST_F(EffectTest, FlashWithoutAPaddleDrawsNothing) {
    // With the sheet in place, a missing image cannot be the reason that nothing is drawn.
    ASSERT_TRUE(test_images::WriteJpg("Graphics/flash.jpg", 48, 48, 0xFFFFFFFF));
    ASSERT_EQ(mGame->device, nullptr);
    CFlash flash(-3.0f, 9.0f, 0.0f);
    flash.draw(-1);
    EXPECT_TRUE(Calls().empty());
    // Drawing must also cope with there being no game at all, not just no paddle.
    gGame = nullptr;
    flash.draw(-1);
    EXPECT_TRUE(Calls().empty());
    // The x is an offset from the paddle, and drawing must leave it as it was made.
    EXPECT_EQ(flash.x, -3.0f);
}

}  // namespace
