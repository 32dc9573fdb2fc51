// The actions of the menu screens as the application carries them out, on
// small screens of buttons in a column: button k of a screen is centred at
// (0.5, 0.05 + 0.1 k).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/HighScores.h"
#include "engine/Settings.h"
#include "engine/TextCell.h"
#include "engine/XMLMenu.h"
#include "game/Application.h"
#include "game/ApplicationMode.h"
#include "game/objects/EffectQuality.h"
#include "support/HeadlessGame.h"
#include "support/RecordingMusic.h"
#include "support/RecordingSounds.h"
#include "support/TempFolder.h"

namespace {

// ClickButton takes a button's place in these lists, so their order counts: on the main menu 1 is
// procClassicGame, on the options 5 is procClose. Inserting an action before the end of a list
// shifts the numbers the tests use.
void WriteMenus() {
    WriteButtonScreen("menu-main.xml", {"procChangePlayer", "procClassicGame", "procOptions",
                                        "procHighScores", "procLogo", "procoptions"});
    WriteButtonScreen("menu-map.xml", {"procBack"});
    WriteButtonScreen("menu-options.xml",
                      {"procSoundMode", "procMusicMode", "procFullScreenMode", "proc3DHardware",
                       "procCredits", "procClose"},
                      "<Slider name=\"SfxVolume\"/><Slider name=\"MusicVolume\"/>"
                      "<Slider name=\"MouseSpeed\"/>");
    WriteButtonScreen("menu-credits.xml", {"procOk"});
    WriteButtonScreen("menu-highscores.xml",
                      {"procClear", "procClose", "procEasy", "procNormal", "procHard"});
    WriteButtonScreen("menu-clear-confirmation.xml", {"procYes", "procNo"});
}

class MenuActions : public HeadlessGame {
protected:
    // Two different volumes, both unlike the default of 0.75, so a mix-up or a value that was not
    // read shows.
    void SetUp() override { Start("SfxVolume=0.2\nMusicVolume=0.4\n"); }

    // Starts the game on the menus with these lines under [OPTIONS].
    void Start(const std::string& options) {
        WriteMenus();
        WriteTextFile("config.ini", "[OPTIONS]\nbtnFullScreen=0\nbtn3DHardware=0\n" + options);
        CHighScores earlier;
        // A new CHighScores starts at table 0, so the 500 goes there and the 700 to table 2. The
        // score tests rely on both.
        earlier.AddHighScore(500, "Ada");
        earlier.SelectScoreTable(2);
        earlier.AddHighScore(700, "Hard");

        AppStart start;
        start.music = music;
        start.sounds = sounds;
        StartApp(start);
    }

    CXMLMenu& Options() { return gMenuScreens[OPTIONS_SCREEN]; }

    RecordingMusic* music = new RecordingMusic;  // owned by app
    RecordingSounds* sounds = new RecordingSounds;
};

}  // namespace

TEST_F(MenuActions, MainMenuOpensTheOtherScreens) {
    ASSERT_EQ(CurrentApplicationMode, MENU);
    struct Case {
        int button;
        ApplicationMode mode;
    } cases[] = {{0, PLAYER_SELECTION}, {1, GAME_SELECTION}, {2, OPTIONS}, {3, SCORES}};
    for (const Case& c : cases) {
        // ClickButton works on the screen of the current mode, so each case has to begin on the
        // main menu again.
        SetApplicationMode(MENU);
        ClickButton(c.button);
        EXPECT_EQ(CurrentApplicationMode, c.mode) << c.button;
    }
}

TEST_F(MenuActions, ActionsMatchOnlyWithTheirExactLetters) {
    ClickButton(5);  // "procoptions"
    EXPECT_EQ(CurrentApplicationMode, MENU);
}

TEST_F(MenuActions, LogoWithoutShortcutLeavesTheMenu) {
    ClickButton(4);
    EXPECT_EQ(CurrentApplicationMode, MENU);
}

TEST_F(MenuActions, MapGoesBackToWhereItCameFrom) {
    ClickButton(1);
    ASSERT_EQ(CurrentApplicationMode, GAME_SELECTION);
    ClickButton(0);
    EXPECT_EQ(CurrentApplicationMode, MENU);
}

// A stored volume that is no number leaves its slider at the default, so the
// mixer never gets nan or an infinity.
class StoredVolumes : public MenuActions, public testing::WithParamInterface<const char*> {
protected:
    // Replaces the SetUp of MenuActions, so the game starts once, with the parameter as both
    // volumes.
    void SetUp() override {
        Start(std::string("MusicVolume=") + GetParam() + "\nSfxVolume=" + GetParam() + "\n");
    }
};

TEST_P(StoredVolumes, ThatAreNoNumberGiveTheSlidersDefault) {
    EXPECT_EQ(music->volume, 0.75);
    EXPECT_EQ(sounds->volume, 0.75);
    EXPECT_EQ(Options().GetSliderValue("MusicVolume"), 0.75f);
}

// 1e39 is written as a plain number but lies above the largest float, about 3.4e38, so it becomes
// an infinity as a float.
INSTANTIATE_TEST_SUITE_P(NoNumber, StoredVolumes,
                         testing::Values("nan", "-nan", "inf", "-inf", "1e39"));

TEST_F(MenuActions, VolumesFollowTheirSliders) {
    // Loading took the stored values.
    EXPECT_NEAR(sounds->volume, 0.2, 1e-6);
    EXPECT_NEAR(music->volume, 0.4, 1e-6);
    ClickButton(2);
    // sliders[0] is SfxVolume and sliders[1] MusicVolume, in the order of the XML. A value set
    // here reaches its mixer only with the matching button: 0 applies the sound alone, so the
    // music stays at 0.4 until button 1.
    Options().sliders[0].value = 0.9f;
    Options().sliders[1].value = 0.1f;
    ClickButton(0);
    EXPECT_NEAR(sounds->volume, 0.9, 1e-6);
    EXPECT_NEAR(music->volume, 0.4, 1e-6);
    ClickButton(1);
    EXPECT_NEAR(music->volume, 0.1, 1e-6);
}

TEST_F(MenuActions, FullScreenFollowsItsCheckBox) {
    ClickButton(2);
    ASSERT_TRUE(app->IsWindowed());
    ClickButton(2);  // box unchecked while windowed: nothing
    EXPECT_TRUE(app->IsWindowed());
    // The action reads the check box by the name btnFullScreen. Added at the end, it leaves
    // buttons 0 to 5 with their numbers.
    MenuButton box{};
    CopyText(box.name, "btnFullScreen");
    box.checked = 1;
    ASSERT_TRUE(Options().AddButton(box));
    ClickButton(2);
    EXPECT_FALSE(app->IsWindowed());
    ClickButton(2);  // already full screen
    EXPECT_FALSE(app->IsWindowed());
    // The game reads the screen's own entry, the last one added, so changing the local box would
    // have no effect.
    Options().buttons[Options().buttonCount - 1].checked = 0;
    ClickButton(2);
    EXPECT_TRUE(app->IsWindowed());
}

TEST_F(MenuActions, HardwareThatCannotStartLeavesTheEffectsAtTheirSoftwareLevel) {
    ApplyEffectQuality(false);
    // A copy, because the next ApplyEffectQuality overwrites the global. That call leaves the
    // effects at the hardware level, so the click has to bring them back.
    const EffectQualityValues software = EffectQuality;
    ApplyEffectQuality(true);
    ClickButton(2);
    MenuButton box{};
    CopyText(box.name, "btn3DHardware");
    box.checked = 1;
    ASSERT_TRUE(Options().AddButton(box));
    ASSERT_FALSE(app->Is3D());  // the headless renderer has no hardware
    ClickButton(3);
    EXPECT_FALSE(app->Is3D());
    EXPECT_EQ(EffectQuality.SparkParticles, software.SparkParticles);
    EXPECT_EQ(EffectQuality.TrailFactor, software.TrailFactor);
}

TEST_F(MenuActions, CreditsReturnToTheOptionsAndCloseReturnsToTheMenu) {
    ClickButton(2);
    ClickButton(4);
    ASSERT_EQ(CurrentApplicationMode, CREDITS);
    ClickButton(0);
    ASSERT_EQ(CurrentApplicationMode, OPTIONS);
    ClickButton(5);
    EXPECT_EQ(CurrentApplicationMode, MENU);
}

TEST_F(MenuActions, ScoreScreenChoosesTheTableOfItsRadioGroup) {
    CXMLMenu& scores = gMenuScreens[HIGH_SCORES_SCREEN];
    // Buttons 2, 3 and 4 are procEasy, procNormal and procHard and choose tables 0, 1 and 2: the
    // table is the button number less 2.
    for (int k = 2; k <= 4; ++k) CopyText(scores.buttons[k].radioGroup, "groupDifficulty");
    ClickButton(3);
    ASSERT_EQ(CurrentApplicationMode, SCORES);
    ClickButton(4);
    EXPECT_EQ(gHighScores.CurrentList(), 2);
    EXPECT_EQ(gHighScores.Entry(gHighScores.CurrentList(), 0).score, 700u);
    ClickButton(2);
    EXPECT_EQ(gHighScores.CurrentList(), 0);
    ClickButton(3);
    EXPECT_EQ(gHighScores.CurrentList(), 1);
}

TEST_F(MenuActions, ClosingTheScoresEndsThePulseOfTheNewRow) {
    gHighScores.AddHighScore(900, "New");
    ASSERT_TRUE(gHighScores.IsHighlighted());
    ClickButton(3);
    ClickButton(1);
    EXPECT_EQ(CurrentApplicationMode, MENU);
    EXPECT_FALSE(gHighScores.IsHighlighted());
}

TEST_F(MenuActions, ClearingAsksFirstAndNoKeepsTheScores) {
    ClickButton(3);
    ClickButton(0);
    ASSERT_EQ(CurrentApplicationMode, CLEAR_CONFIRMATION);
    ClickButton(1);
    ASSERT_EQ(CurrentApplicationMode, SCORES);
    EXPECT_EQ(gHighScores.Entry(0, 0).score, 500u);
    // The same number on two screens: procClear on the scores, then procYes on the confirmation.
    ClickButton(0);
    ClickButton(0);
    EXPECT_EQ(CurrentApplicationMode, SCORES);
    EXPECT_EQ(gHighScores.Entry(0, 0).score, 0u);
    // Clearing is not limited to one table: the 700 in table 2 goes with the 500 in table 0.
    EXPECT_EQ(gHighScores.Entry(2, 0).score, 0u);
    // A fresh object reads the file, which shows that the clearing was stored and not just done in
    // memory.
    CHighScores stored;
    EXPECT_TRUE(stored.LoadHighScores());
    EXPECT_EQ(stored.Entry(2, 0).score, 0u);
}

TEST_F(MenuActions, StartWithoutScoresFileWritesAnEmptyOne) {
    // The game is stopped before the file is removed, so that the next start is the one that finds
    // none.
    StopApp();
    std::remove("scores.ini");
    StartApp({AppStage::kInitialised});
    std::string file = ReadTextFile("scores.ini");
    EXPECT_NE(file.find("[HIGH SCORES]"), std::string::npos);
    EXPECT_NE(file.find("Data=" + std::string(7200, '0') + "00"), std::string::npos);
}

TEST_F(MenuActions, TheTwelveScreensAreReadInTheirOrder) {
    std::string log = ReadTextFile("app.log");
    const char* files[] = {"menu-main.xml",
                           "menu-game-over.xml",
                           "menu-highscores.xml",
                           "menu-pause.xml",
                           "menu-options.xml",
                           "menu-map.xml",
                           "menu-clear-confirmation.xml",
                           "menu-game-complete.xml",
                           "menu-intro.xml",
                           "menu-edit-player.xml",
                           "menu-select-player.xml",
                           "menu-credits.xml"};
    size_t at = 0;
    for (const char* file : files) {
        // Searching on from the last match makes the order count: a file read too early is not
        // found. The text ends before the result, so screens without a file match too.
        size_t found = log.find(std::string("Loading XML menu:  'Menu\\") + file + "' ... ", at);
        ASSERT_NE(found, std::string::npos) << file;
        at = found;
    }
    EXPECT_LT(at, log.find(" : Init()"));
    EXPECT_EQ(gMenuScreens[MAIN_MENU_SCREEN].buttonCount, 6);
    EXPECT_EQ(gMenuScreens[CREDITS_SCREEN].buttonCount, 1);
    // WriteMenus gives this screen no file, which leaves its colour at -1.
    EXPECT_EQ(gMenuScreens[GAME_OVER_SCREEN].colour, -1);
    // Entry 12 comes after the twelve screens, 0 to 11, and keeps colour 0, as no menu is loaded
    // into it.
    EXPECT_EQ(gMenuScreens[12].colour, 0);
}
