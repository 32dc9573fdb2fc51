// What one frame of the board draws, and in which order, in the main menu,
// during a game by its state, and in the pause: the scene, the still scene
// and the screens over it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "game/Application.h"
#include "game/ApplicationMode.h"
#include "game/BoardWidget.h"
#include "game/Game.h"
#include "game/GameTestObjects.h"
#include "game/SceneTestData.h"
#include "game/objects/balls/Ball.h"
#include "support/HeadlessGame.h"
#include "support/RecordingGraphics.h"
#include "support/TempFolder.h"

namespace {

using Strings = std::vector<std::string>;

// The file names a background image and no buttons, so in a recorded frame the screen itself shows
// up as one image name.
void WriteScreen(const char* file, const char* image) {
    WriteTextFile(std::string("Menu/English/") + file,
                  std::string("<Screen xc=\"0.5\" yc=\"0.5\" width=\"0.5\" height=\"0.5\" "
                              "bgImage=\"") +
                      image + "\"/>");
}

class BoardScreens : public HeadlessGame {
protected:
    // The settings, language, images and screens are written before StartApp so that they are
    // there when the application loads. One Step follows, and the two assertions stop a test
    // before it can use a null game or board widget.
    void SetUp() override {
        WriteTextFile("config.ini",
                      "[LANGUAGE]\nName=ENGLISH\n[OPTIONS]\nbtnFullScreen=0\nbtn3DHardware=0\n");
        scene_test::WriteLanguage();
        scene_test::WriteImages();
        WriteScreen("menu-main.xml", "Graphics\\m_main.png");
        WriteScreen("menu-pause.xml", "Graphics\\m_pause.png");
        WriteScreen("menu-game-over.xml", "Graphics\\m_over.png");
        WriteScreen("menu-game-complete.xml", "Graphics\\m_complete.png");
        StartApp({AppStage::kLoaded});
        // The main menu adds a ball at one draw in a hundred; from this seed
        // the frames here add none.
        std::srand(1);
        app->Step();
        ASSERT_NE(gGame, nullptr);
        ASSERT_NE(app->GetBoardWidget(), nullptr);
        // With a step of zero, whatever advances by FrameStep stands still between the draws of a
        // test.
        FrameStep = 0.0f;
        // The timer is static and outlives the application, so a value left by an earlier test
        // would carry over.
        CBall::decorativeTrailTimer = 0.0f;
    }
    void TearDown() override {
        // The last test switches this global on; left at 1 it would add a "font_all" to the frames
        // of later tests.
        ShowFrameRate = 0;
        StopApp();
    }

    // Draws the widget directly, without a Step, so no game update comes between two frames.
    // Clearing first keeps the result to this one frame.
    Strings DrawFrame() {
        recorder.Clear();
        app->GetBoardWidget()->Draw(&recorder);
        return scene_test::Sequence(recorder);
    }
    void AddBall(float x, float y) {
        CBall* ball = scene_test::NewBall(x, y, 0.4f);
        gGame->addBall(game_test::Owned(ball));
    }

    Sexy::RecordingGraphics recorder;
};

TEST_F(BoardScreens, EachModeDrawsItsScreensInOrder) {
    gGame->addBrick(game_test::Owned(scene_test::Target("Graphics\\t_brick.png", 20.0f, 70.0f)));
    AddBall(40.0f, 20.0f);
    // Later names are painted over earlier ones: the ball covers the brick, and the walls and
    // statistics cover both.
    const Strings scene = {"background1", "brick", "ball",     "topwall",
                           "leftwall",    "stats", "font_stat"};
    // A still scene has one more background ahead of the full scene: still({}, {"over"}) gives
    // "background1", the seven names of the scene, then "over", nine in all.
    auto still = [&](const Strings& before, const Strings& after) {
        Strings all = before;
        all.push_back("background1");
        all.insert(all.end(), scene.begin(), scene.end());
        all.insert(all.end(), after.begin(), after.end());
        return all;
    };
    const struct {
        ApplicationMode mode;
        int32_t gameMode;
        Strings expected;
    } cases[] = {
        {GAME, PLAY, scene},
        {GAME, DEVICE_LEAVE, scene},
        {GAME, START_LEVEL, scene},
        {GAME, BEGIN, scene},
        {GAME, PREPARE_LEVEL, {"background1", "topwall", "leftwall", "stats", "font_stat"}},
        {GAME, NEXT_LEVEL, still({}, {})},
        {GAME, GAME_OVER, still({}, {"over"})},
        {GAME, GAME_COMPLETE, still({}, {"complete"})},
        {GAME_PAUSE, PLAY, still({"FillRect"}, {"pause"})},
        {GAME_PAUSE,
         PREPARE_LEVEL,
         {"FillRect", "background1", "background1", "topwall", "leftwall", "stats", "font_stat",
          "pause"}},
    };
    // The cases share one board. Only the mode variables change, so the brick and the ball are
    // still there when PREPARE_LEVEL leaves them out.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << ApplicationModeName(c.mode) << ", GameMode " << c.gameMode);
        CurrentApplicationMode = c.mode;
        gGame->GameMode = c.gameMode;
        // PLAY lists the brick even with this count at 0, whereas PREPARE_LEVEL lists neither
        // brick nor ball.
        gGame->bricksShown = 0;
        EXPECT_EQ(DrawFrame(), c.expected);
    }
}

TEST_F(BoardScreens, MainMenuDrawsItsBallsOverTheMenuAndTheWelcome) {
    ASSERT_EQ(CurrentApplicationMode, MENU);
    // Exactly four "ball" entries are expected, so a randomly added menu ball would fail the
    // comparison; the seed set in SetUp prevents that.
    for (int i = 0; i < 4; ++i) AddBall(10.0f * static_cast<float>(i + 1), 50.0f);
    EXPECT_EQ(DrawFrame(),
              (Strings{"FillRect", "main", "font_all", "ball", "ball", "ball", "ball"}));
}

TEST_F(BoardScreens, UndefinedGameModeEndsTheFrameWithoutTheOverlay) {
    gGame->addBrick(game_test::Owned(scene_test::Target("Graphics\\t_brick.png", 20.0f, 70.0f)));
    CurrentApplicationMode = GAME;
    // The overlay stays on for the whole test, so the empty frames below show that it is skipped
    // too.
    ShowFrameRate = 1;
    gGame->GameMode = PLAY;
    Strings drawn = DrawFrame();
    // Calling back() on an empty vector is undefined, hence the assertion first.
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(drawn.back(), "font_all") << "the frame rate over the scene";

    gGame->GameMode = 8;
    EXPECT_EQ(DrawFrame(), Strings{});
    gGame->GameMode = -1;
    EXPECT_EQ(DrawFrame(), Strings{});
    std::string log = ReadTextFile("app.log");
    size_t first = log.find("GameMode not defined\n");
    ASSERT_NE(first, std::string::npos);
    // Searching from first + 1 finds a second entry, so both undefined modes were logged. Had the
    // first search failed, npos + 1 would wrap to 0, which the assertion above rules out.
    EXPECT_NE(log.find("GameMode not defined\n", first + 1), std::string::npos);
}

}  // namespace
