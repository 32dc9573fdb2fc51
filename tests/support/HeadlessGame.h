#pragma once
// The game's application started headless in the test's folder, and the tests' fixture on it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/Application.h"
#include "platform/MusicInterface.h"
#include "platform/SoundManager.h"

// How far a start takes the application: through Init, through the loading
// thread as well (the loading screen is still up), or through the first step
// after it (the main menu is up when the folder holds one).
enum class AppStage { kInitialised, kLoaded, kRunning };

struct AppStart {
    AppStage stage = AppStage::kRunning;
    // Replace the framework's after Init; the application owns them.
    Sexy::MusicInterface* music = nullptr;
    Sexy::SoundManager* sounds = nullptr;
};

// The application on the folder as the test left it, in an 800 by 600 window
// on SDL's dummy driver. The menu screens start from nothing that an earlier
// run in the process left, since a screen loads over what it held.
std::unique_ptr<CApplication> StartApplication(const AppStart& start = {});

// A screen of buttons in a column with these actions: button k is "btn<k>",
// centred at (0.5, 0.05 + 0.1 k). More items may follow the buttons.
void WriteButtonScreen(const std::string& file, const std::vector<std::string>& actions,
                       const std::string& more = "");

// The fixture of the tests that run the whole application; it ends with the test.
class HeadlessGame : public testing::Test {
protected:
    void TearDown() override { StopApp(); }

    CApplication& StartApp(const AppStart& start = {}) {
        app = StartApplication(start);
        return *app;
    }
    void StopApp() { app.reset(); }

    // The pointer moved to a window-relative point (0..1), then a step.
    void MoveTo(float xc, float yc);
    // A left click there: the move with its step, the button down and up, a step.
    void ClickAt(float xc, float yc);
    // A click on button k of a button screen, handed straight to the application.
    void ClickButton(int k);

    std::unique_ptr<CApplication> app;
};
