// Input that concerns play: the pinned pointer that steers the paddle, and
// the way back from the options to the pause screen.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/InputMessage.h"
#include "engine/XMLMenu.h"
#include "game/Application.h"
#include "game/ApplicationMode.h"
#include "game/Game.h"
#include "platform/Input.h"
#include "platform/InputEvent.h"
#include "support/HeadlessGame.h"
#include "support/TempFolder.h"

namespace {

class PlayInput : public HeadlessGame {
protected:
    void SetUp() override { StartApp(); }
    // The move reaches the application as the board sends it; no update
    // follows, since the play update uses up the distance in the same step.
    void Move(int x, int y) {
        Sexy::NoteCursorPos(x, y);
        InputMessage message;
        message.code = kMessageMouseMove;
        message.x = x;
        message.y = y;
        app->ProcessInput(message);
    }
};

}  // namespace

TEST_F(PlayInput, DuringPlayTheMoveFromTheCentreSteersAndThePointerReturns) {
    SetApplicationMode(GAME);
    for (int32_t mode : {PREPARE_LEVEL, PLAY, DEVICE_LEAVE}) {
        gGame->GameMode = mode;
        gGame->mouseDx = 0.0f;
        Move(430, 310);
        EXPECT_FLOAT_EQ(gGame->mouseDx, 30.0f) << mode;
        int x = 0, y = 0;
        Sexy::GetCursorPos(x, y);
        EXPECT_EQ(x, 400);
        EXPECT_EQ(y, 300);
        Move(400, 250);  // ends on the centre line: the last distance stays
        EXPECT_FLOAT_EQ(gGame->mouseDx, 30.0f) << mode;
    }
}

TEST_F(PlayInput, OutsideTheSteeringModesMovesDoNothing) {
    SetApplicationMode(GAME);
    for (int32_t mode : {BEGIN, START_LEVEL, NEXT_LEVEL, GAME_OVER, GAME_COMPLETE}) {
        gGame->GameMode = mode;
        gGame->mouseDx = 5.0f;
        Move(123, 45);
        EXPECT_FLOAT_EQ(gGame->mouseDx, 5.0f) << mode;
        int x = 0, y = 0;
        Sexy::GetCursorPos(x, y);
        EXPECT_EQ(x, 123) << "the pointer is not pinned";
        EXPECT_EQ(y, 45);
    }
}

namespace {

// An options screen whose whole window is one close button, and credits
// whose whole window is one ok button.
void WriteScreens() {
    std::filesystem::create_directories("Menu");
    WriteTextFile("Menu/menu-options.xml",
                  "<Screen><Button name=\"btnClose\" xc=\"0.5\" yc=\"0.5\" width=\"1\" "
                  "height=\"1\" action=\"procClose\"/></Screen>");
    WriteTextFile("Menu/menu-credits.xml",
                  "<Screen><Button name=\"btnOk\" xc=\"0.5\" yc=\"0.5\" width=\"1\" "
                  "height=\"1\" action=\"procOk\"/></Screen>");
}

}  // namespace

class OptionsReturn : public PlayInput {
protected:
    void SetUp() override {
        WriteScreens();
        PlayInput::SetUp();
    }
    void ClickAnywhere() {
        app->QueueInput(Sexy::InputEvent::MouseDown(400, 300, 1));
        app->QueueInput(Sexy::InputEvent::MouseUp(400, 300, 1));
        app->Step();
    }
};

TEST_F(OptionsReturn, OptionsGoBackWhereTheyWereOpenedEvenAfterTheCredits) {
    struct Case {
        ApplicationMode openedFrom;
        bool throughCredits;
    };
    for (Case c :
         {Case{GAME_PAUSE, false}, Case{MENU, false}, Case{GAME_PAUSE, true}, Case{MENU, true}}) {
        SetApplicationMode(c.openedFrom);
        SetApplicationMode(OPTIONS);
        if (c.throughCredits) {
            SetApplicationMode(CREDITS);
            ClickAnywhere();
            ASSERT_EQ(CurrentApplicationMode, OPTIONS);
        }
        ClickAnywhere();
        EXPECT_EQ(CurrentApplicationMode, c.openedFrom)
            << ApplicationModeName(c.openedFrom) << (c.throughCredits ? " via credits" : "");
    }
}
