// The game object inside the running application: created by Init with the
// options' mouse speed, counting update steps, deciding the pointer on the
// game-complete screen, and the pause screen's actions.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/HighScores.h"
#include "engine/XMLMenu.h"
#include "game/Application.h"
#include "game/ApplicationMode.h"
#include "game/BoardWidget.h"
#include "game/Game.h"
#include "game/GameTestObjects.h"
#include "support/TempFolder.h"

namespace {

// A screen of buttons in a column: button k is centred at (0.5, 0.05 + 0.1 k).
void WriteScreen(const std::string& file, const std::vector<std::string>& actions,
                 const std::string& more = "") {
    std::string xml = "<Screen>";
    for (size_t k = 0; k < actions.size(); ++k) {
        xml += "<Button name=\"btn" + std::to_string(k) + "\" xc=\"0.5\" yc=\"" +
               std::to_string(0.05 + 0.1 * k) + "\" width=\"0.2\" height=\"0.05\" action=\"" +
               actions[k] + "\"/>";
    }
    WriteTextFile("Menu/" + file, xml + more + "</Screen>");
}

class GameInApplication : public testing::Test {
protected:
    void SetUp() override {
        WriteScreen("menu-main.xml", {"procOptions"});
        WriteScreen("menu-pause.xml", {"procOptions", "procResume", "procEnd"});
        WriteScreen("menu-options.xml", {"procCredits"}, "<Slider name=\"MouseSpeed\"/>");
        WriteScreen("menu-credits.xml", {"procOk"});
        WriteTextFile("config.ini",
                      "[OPTIONS]\nbtnFullScreen=0\nbtn3DHardware=0\nMouseSpeed=0.75\n"
                      "[MOUSE]\nMouseSensitivity=0.25\n");
        app = std::make_unique<CApplication>();
        app->mChangeDirToProgramFolder = false;
        app->Init();
        app->StartLoadingThread();
        app->WaitForLoadingThread();
        app->Step();
        ASSERT_NE(gGame, nullptr);
    }
    void TearDown() override {
        app.reset();
        FieldBorders.clear();
    }

    void Click(int k) {
        InputMessage message;
        message.code = kMessageMouseDown;
        message.x = 400;
        message.y = static_cast<int>((0.05f + 0.1f * static_cast<float>(k)) * 600.0f);
        app->ProcessInput(message);
    }

    std::unique_ptr<CApplication> app;
};

TEST_F(GameInApplication, InitCreatesTheGameWithTheOptionsMouseSpeedAndTheEndDeletesIt) {
    EXPECT_FLOAT_EQ(gGame->mouseSensitivity, 0.75f);
    game_test::DeleteRecord deleted;
    gGame->addObject(game_test::Owned(new game_test::TestObject("ball", &deleted)));
    app.reset();
    EXPECT_EQ(gGame, nullptr);
    EXPECT_EQ(deleted, (game_test::DeleteRecord{"ball"}));
}

TEST_F(GameInApplication, EveryUpdateStepCountsAFrameInEveryMode) {
    CBoardWidget* board = app->GetBoardWidget();
    ASSERT_NE(board, nullptr);
    int before = gGame->frameCounter;
    for (ApplicationMode mode : {MENU, GAME, GAME_PAUSE}) {
        CurrentApplicationMode = mode;
        board->UpdateFrame(1.0f);
    }
    EXPECT_EQ(gGame->frameCounter, before + 3);
}

TEST_F(GameInApplication, PointerIsHiddenInPlayButShownWhenTheGameIsComplete) {
    struct {
        ApplicationMode mode;
        int32_t gameMode;
        bool shown;
    } cases[] = {
        {GAME, PLAY, false},
        {GAME, GAME_OVER, false},
        {GAME, GAME_COMPLETE, true},
        {INTRODUCTION, PLAY, false},
        {INTRODUCTION, GAME_COMPLETE, true},
        {MENU, PLAY, true},
        {GAME_PAUSE, GAME_COMPLETE, true},
    };
    for (const auto& c : cases) {
        CurrentApplicationMode = c.mode;
        gGame->GameMode = c.gameMode;
        app->UpdateCursorVisibility();
        EXPECT_EQ(app->GetCustomCursors(), c.shown)
            << ApplicationModeName(c.mode) << ", game mode " << c.gameMode;
    }
}

TEST_F(GameInApplication, OptionsRememberWhetherThePauseOpenedThem) {
    SetApplicationMode(GAME_PAUSE);
    Click(0);  // "procOptions"
    ASSERT_EQ(CurrentApplicationMode, OPTIONS);
    EXPECT_EQ(gGame->optionsFromPause, 1);
    Click(0);  // "procCredits"
    ASSERT_EQ(CurrentApplicationMode, CREDITS);
    Click(0);  // "procOk"
    ASSERT_EQ(CurrentApplicationMode, OPTIONS);
    EXPECT_EQ(gGame->optionsFromPause, 1) << "the credits keep the way back";

    SetApplicationMode(MENU);
    Click(0);
    ASSERT_EQ(CurrentApplicationMode, OPTIONS);
    EXPECT_EQ(gGame->optionsFromPause, 0);
}

TEST_F(GameInApplication, ResumeGoesBackToPlay) {
    SetApplicationMode(GAME_PAUSE);
    Click(1);
    EXPECT_EQ(CurrentApplicationMode, GAME);
}

TEST_F(GameInApplication, EndingFromThePauseClearsTheBoardAndEntersTheScore) {
    game_test::DeleteRecord deleted;
    gGame->addBrick(game_test::Owned(new game_test::TestTarget("brick", &deleted)));
    gGame->player.name = "Anna";
    gGame->player.difficulty = 2;
    gGame->score = 250;
    SetApplicationMode(GAME_PAUSE);
    Click(2);
    EXPECT_EQ(deleted, (game_test::DeleteRecord{"brick"}));
    EXPECT_TRUE(gGame->bricks.empty());
    EXPECT_EQ(CurrentApplicationMode, SCORES);
    EXPECT_EQ(gHighScores.CurrentList(), 2);
    EXPECT_STREQ(gHighScores.Entry(2, 0).name, "Anna");
    EXPECT_EQ(gHighScores.Entry(2, 0).score, 250u);
}

TEST_F(GameInApplication, EndingWithAScoreOutsideTheTableGoesToTheMenu) {
    gGame->player.name = "Anna";
    gGame->player.difficulty = 1;
    gGame->score = 0;
    SetApplicationMode(GAME_PAUSE);
    Click(2);
    EXPECT_EQ(CurrentApplicationMode, MENU);
    EXPECT_EQ(gHighScores.CurrentList(), 1);
    EXPECT_STREQ(gHighScores.Entry(1, 0).name, "");
}

}  // namespace
