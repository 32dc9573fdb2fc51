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
#include "support/HeadlessGame.h"
#include "support/TempFolder.h"

namespace {

// Runs the game object inside a started application, with menu screens and a config file written
// afresh for each test, and checks how the two act on each other. A test sets state on gGame, then
// drives the application by changing modes, stepping the board or clicking, and reads the result
// from the shared globals. ClickButton takes a position in the button list that SetUp wrote for
// the screen on show, so the order of those lists matters: on the pause screen 0 opens the
// options, 1 resumes and 2 ends the game.
class GameInApplication : public HeadlessGame {
protected:
    void SetUp() override {
        WriteButtonScreen("menu-main.xml", {"procOptions"});
        WriteButtonScreen("menu-pause.xml", {"procOptions", "procResume", "procEnd"});
        WriteButtonScreen("menu-options.xml", {"procCredits"}, "<Slider name=\"MouseSpeed\"/>");
        WriteButtonScreen("menu-credits.xml", {"procOk"});
        // The two sections hold different speeds, 0.75 and 0.25, so that a test can tell which of
        // them the game was given.
        WriteTextFile("config.ini",
                      "[OPTIONS]\nbtnFullScreen=0\nbtn3DHardware=0\nMouseSpeed=0.75\n"
                      "[MOUSE]\nMouseSensitivity=0.25\n");
        StartApp();
        ASSERT_NE(gGame, nullptr);
    }
};

TEST_F(GameInApplication, InitCreatesTheGameWithTheOptionsMouseSpeedAndTheEndDeletesIt) {
    EXPECT_FLOAT_EQ(gGame->mouseSensitivity, 0.75f);
    game_test::DeleteRecord deleted;
    gGame->addObject(game_test::Owned(new game_test::TestObject("ball", &deleted)));
    // The record is declared in the test and so is still there when the game, going down with the
    // application, deletes the ball.
    app.reset();
    EXPECT_EQ(gGame, nullptr);
    EXPECT_EQ(deleted, (game_test::DeleteRecord{"ball"}));
}

TEST_F(GameInApplication, EveryUpdateStepCountsAFrameInEveryMode) {
    CBoardWidget* board = app->GetBoardWidget();
    ASSERT_NE(board, nullptr);
    int before = gGame->frameCounter;
    // The mode variable is set directly, so no mode change runs; one step in each of three modes
    // must add exactly 3 to the count.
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
    // GAME and INTRODUCTION hide the pointer unless the game mode is GAME_COMPLETE; the menu and
    // the pause show it in either game mode tried here.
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
    ClickButton(0);  // "procOptions"
    ASSERT_EQ(CurrentApplicationMode, OPTIONS);
    EXPECT_EQ(gGame->optionsFromPause, 1);
    ClickButton(0);  // "procCredits"
    ASSERT_EQ(CurrentApplicationMode, CREDITS);
    ClickButton(0);  // "procOk"
    ASSERT_EQ(CurrentApplicationMode, OPTIONS);
    EXPECT_EQ(gGame->optionsFromPause, 1) << "the credits keep the way back";

    // The flag is still 1 from the pause, so this second way in shows that opening the options
    // from the menu sets it back to 0.
    SetApplicationMode(MENU);
    ClickButton(0);
    ASSERT_EQ(CurrentApplicationMode, OPTIONS);
    EXPECT_EQ(gGame->optionsFromPause, 0);
}

TEST_F(GameInApplication, ResumeGoesBackToPlay) {
    SetApplicationMode(GAME_PAUSE);
    ClickButton(1);
    EXPECT_EQ(CurrentApplicationMode, GAME);
}

TEST_F(GameInApplication, EndingFromThePauseClearsTheBoardAndEntersTheScore) {
    game_test::DeleteRecord deleted;
    gGame->addBrick(game_test::Owned(new game_test::TestTarget("brick", &deleted)));
    gGame->player.name = "Anna";
    gGame->player.difficulty = 2;
    gGame->score = 250;
    SetApplicationMode(GAME_PAUSE);
    ClickButton(2);
    EXPECT_EQ(deleted, (game_test::DeleteRecord{"brick"}));
    EXPECT_TRUE(gGame->bricks.empty());
    EXPECT_EQ(CurrentApplicationMode, SCORES);
    // The player's difficulty picks the score list, so the 250 points land in the first place of
    // list 2.
    EXPECT_EQ(gHighScores.CurrentList(), 2);
    EXPECT_STREQ(gHighScores.Entry(2, 0).name, "Anna");
    EXPECT_EQ(gHighScores.Entry(2, 0).score, 250u);
}

TEST_F(GameInApplication, EndingWithAScoreOutsideTheTableGoesToTheMenu) {
    gGame->player.name = "Anna";
    gGame->player.difficulty = 1;
    gGame->score = 0;
    SetApplicationMode(GAME_PAUSE);
    ClickButton(2);
    EXPECT_EQ(CurrentApplicationMode, MENU);
    // The list of the player's difficulty is selected even though a score of 0 enters nothing and
    // the first place keeps its empty name.
    EXPECT_EQ(gHighScores.CurrentList(), 1);
    EXPECT_STREQ(gHighScores.Entry(1, 0).name, "");
}

}  // namespace
