// The running game with its shipped menus, driven by injected input from the
// main menu through the options, the credits and the high scores. A
// screenshot of every screen is kept under test-output/menu-flow in the build
// folder.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "engine/HighScores.h"
#include "engine/Settings.h"
#include "engine/XMLMenu.h"
#include "game/Application.h"
#include "game/ApplicationMode.h"
#include "platform/InputEvent.h"
#include "platform/RenderTarget.h"
#include "support/HeadlessApp.h"
#include "support/HeadlessGame.h"
#include "support/RecordingMusic.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

fs::path ScreenshotFolder() {
    fs::path folder = fs::path(GameFolder()).parent_path() / "test-output" / "menu-flow";
    fs::create_directories(folder);
    return folder;
}

std::string Option(const char* key) {
    char value[255] = "";
    return ReadSetting("OPTIONS", key, value) ? value : "<missing>";
}

std::string StoredScores() {
    std::string file = ReadTextFile("scores.ini");
    size_t start = file.find("Data=");
    return start == std::string::npos ? "" : file.substr(start + 5, 7202);
}

class MenuFlow : public HeadlessGame {
protected:
    void SetUp() override {
        CopyGameData();
        // Unchecked, so that the screenshot shows the box checked by a click.
        WriteSetting("OPTIONS", "btn3DHardware", "0");
        // Scores of an earlier run, for the list to show and to clear: the
        // Normal list, which the guest's difficulty shows.
        CHighScores earlier;
        earlier.SelectScoreTable(1);
        earlier.AddHighScore(4200, "Ada");
        earlier.AddHighScore(3100, "Grace");
        earlier.AddHighScore(150, "Guest");

        AppStart start;
        start.music = music;
        StartApp(start);
    }
    void TearDown() override {
        StopApp();
        std::cout << "Screenshots: " << ScreenshotFolder() << "\n";
    }

    // Saves the frame on screen and returns its pixels.
    std::vector<uint32_t> Screenshot(const std::string& name) {
        return TakeScreenshot(*app, (ScreenshotFolder() / (name + ".png")).string());
    }

    // A screen drawn with its background covers the window: nearly no pixel
    // stays black.
    static bool IsCovered(const std::vector<uint32_t>& pixels) {
        size_t lit = 0;
        for (uint32_t pixel : pixels) lit += (pixel & 0x00FFFFFFu) != 0 ? 1 : 0;
        return lit > pixels.size() * 9 / 10;
    }

    // How many pixels of the rectangle differ between two frames.
    static int Changed(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b, int left,
                       int top, int right, int bottom) {
        int changed = 0;
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) changed += a[y * 800 + x] != b[y * 800 + x] ? 1 : 0;
        }
        return changed;
    }

    RecordingMusic* music = new RecordingMusic;  // owned by app
};

}  // namespace

TEST_F(MenuFlow, FromTheMainMenuThroughOptionsCreditsAndHighScores) {
    ASSERT_EQ(CurrentApplicationMode, MENU);
    ASSERT_EQ(gMenuScreens[MAIN_MENU_SCREEN].buttonCount, 6);
    // The volumes were taken from the options screen while loading.
    ASSERT_FALSE(music->volumes.empty());
    EXPECT_FLOAT_EQ(music->volumes.back(), 0.75f);
    std::vector<uint32_t> mainMenu = Screenshot("1-main-menu");
    EXPECT_TRUE(IsCovered(mainMenu));

    ClickAt(0.5f, 0.66f);  // Options
    ASSERT_EQ(CurrentApplicationMode, OPTIONS);
    const CXMLMenu& options = gMenuScreens[OPTIONS_SCREEN];
    // The music track is 200 pixels long, from x 412 to 612.
    ASSERT_FLOAT_EQ(options.sliders[0].trackWidth, 0.25f);
    ClickAt(0.64f, 0.22f);
    EXPECT_NEAR(options.GetSliderValue("MusicVolume"), 0.5f, 0.01f);
    app->QueueInput(Sexy::InputEvent::MouseDown(462, 132, 1));
    app->QueueInput(Sexy::InputEvent::MouseMove(437, 132));
    app->QueueInput(Sexy::InputEvent::MouseUp(437, 132, 1));
    app->QueueInput(Sexy::InputEvent::MouseMove(600, 132));
    app->Step();
    float volume = options.GetSliderValue("MusicVolume");
    EXPECT_NEAR(volume, 0.125f, 0.01f);
    EXPECT_NEAR(music->volumes.back(), volume, 1e-6);
    EXPECT_NEAR(std::stof(Option("MusicVolume")), volume, 1e-5f);

    ASSERT_FALSE(options.IsButtonChecked("btn3DHardware"));
    ClickAt(0.38f, 0.62f);  // the 3D hardware check box
    EXPECT_TRUE(options.IsButtonChecked("btn3DHardware"));
    EXPECT_EQ(Option("btn3DHardware"), "1");
    MoveTo(0.1f, 0.1f);
    std::vector<uint32_t> optionsScreen = Screenshot("2-options");
    EXPECT_TRUE(IsCovered(optionsScreen));
    EXPECT_GT(Changed(mainMenu, optionsScreen, 0, 0, 800, 600), 100000);

    ClickAt(0.5f, 0.76f);  // Credits
    ASSERT_EQ(CurrentApplicationMode, CREDITS);
    std::vector<uint32_t> credits = Screenshot("3-credits");
    EXPECT_TRUE(IsCovered(credits));
    // The credits' lines of text where the options have their sliders.
    EXPECT_GT(Changed(optionsScreen, credits, 100, 160, 700, 360), 5000);
    ClickAt(0.5f, 0.9f);  // OK
    ASSERT_EQ(CurrentApplicationMode, OPTIONS);
    ClickAt(0.5f, 0.9f);  // Close
    ASSERT_EQ(CurrentApplicationMode, MENU);

    ClickAt(0.5f, 0.755f);  // High scores
    ASSERT_EQ(CurrentApplicationMode, SCORES);
    EXPECT_EQ(gHighScores.Entry(1, 0).score, 4200u);
    std::vector<uint32_t> withScores = Screenshot("4-high-scores");
    EXPECT_TRUE(IsCovered(withScores));

    ClickAt(0.33f, 0.93f);  // Clear
    ASSERT_EQ(CurrentApplicationMode, CLEAR_CONFIRMATION);
    std::vector<uint32_t> confirmation = Screenshot("5-clear-confirmation");
    EXPECT_TRUE(IsCovered(confirmation));
    EXPECT_GT(Changed(withScores, confirmation, 0, 0, 800, 600), 100000);
    ClickAt(0.38f, 0.57f);  // Yes
    ASSERT_EQ(CurrentApplicationMode, SCORES);
    EXPECT_EQ(gHighScores.Entry(1, 0).score, 0u);
    EXPECT_EQ(StoredScores(), std::string(7200, '0') + "00");
    std::vector<uint32_t> cleared = Screenshot("6-high-scores-cleared");
    // The names are gone from the first three rows; the header stays.
    EXPECT_GT(Changed(withScores, cleared, 235, 188, 330, 265), 300);
    EXPECT_EQ(Changed(withScores, cleared, 190, 160, 600, 185), 0);

    ClickAt(0.67f, 0.93f);  // Close
    EXPECT_EQ(CurrentApplicationMode, MENU);
}
