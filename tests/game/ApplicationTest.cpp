// The application: its first start, screen options, log and loading, and the board widget.
#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>

#include "game/Application.h"
#include "game/ApplicationMode.h"
#include "game/BoardWidget.h"
#include "game/objects/EffectQuality.h"
#include "platform/Diagnostics.h"
#include "platform/InputEvent.h"
#include "platform/KeyCodes.h"
#include "platform/Registry.h"
#include "platform/RenderTarget.h"
#include "support/HeadlessGame.h"
#include "support/TempFolder.h"
#include "support/TestImages.h"

namespace {

class Application : public HeadlessGame {};
class BoardWidget : public HeadlessGame {};

size_t Find(const std::string& log, const std::string& text, size_t from = 0) {
    return log.find(text, from);
}

}  // namespace

TEST_F(Application, FirstStartWritesLanguageAndScreenDefaults) {
    StartApp();
    StopApp();
    std::string config = ReadTextFile("config.ini");
    EXPECT_NE(config.find("[LANGUAGE]\nName=ENGLISH\n"), std::string::npos) << config;
    uint32_t screenMode = 0, is3D = 0;
    ASSERT_TRUE(Sexy::RegistryReadDword("Orbalo", "ScreenMode", screenMode));
    ASSERT_TRUE(Sexy::RegistryReadDword("Orbalo", "Is3D", is3D));
    EXPECT_EQ(screenMode, 1u);
    EXPECT_EQ(is3D, 1u);
}

TEST_F(Application, WithoutThreeDHardwareTheEffectsTakeTheSoftwareCounts) {
    ApplyEffectQuality(false);
    const EffectQualityValues software = EffectQuality;
    ApplyEffectQuality(true);
    StartApp();  // asks for 3D; the headless window has none
    ASSERT_FALSE(app->Is3D());
    EXPECT_EQ(EffectQuality.SparkParticles, software.SparkParticles);
    EXPECT_EQ(EffectQuality.FlyInParticles, software.FlyInParticles);
    EXPECT_EQ(EffectQuality.TrailFactor, software.TrailFactor);
}

TEST_F(Application, TheWindowTakesTheProgramsIcon) {
    StartApp();
    EXPECT_FALSE(app->GetRenderTarget()->HasIcon()) << "no icon file: the desktop's own";
    StopApp();
    ASSERT_TRUE(test_images::WritePng(kIconFile, 32, 32, 0xFF2080FF));
    StartApp();
    EXPECT_TRUE(app->GetRenderTarget()->HasIcon());
}

TEST_F(Application, OptionsOfConfigDecideTheScreenAtTheNextStart) {
    WriteTextFile("config.ini",
                  "[LANGUAGE]\nName=ENGLISH\n[OPTIONS]\nbtnFullScreen=0\n"
                  "btn3DHardware=0\n");
    StartApp();
    uint32_t screenMode = 9, is3D = 9;
    ASSERT_TRUE(Sexy::RegistryReadDword("Orbalo", "ScreenMode", screenMode));
    ASSERT_TRUE(Sexy::RegistryReadDword("Orbalo", "Is3D", is3D));
    EXPECT_EQ(screenMode, 0u);
    EXPECT_EQ(is3D, 0u);
    EXPECT_TRUE(app->IsWindowed());
    EXPECT_FALSE(app->Is3D());
}

TEST_F(Application, LogRunsFromSessionStartThroughTheModesToSessionEnd) {
    StartApp();
    StopApp();
    std::string log = ReadTextFile("app.log");
    const std::string stars(74, '*');
    EXPECT_TRUE(std::regex_search(
        log, std::regex("^\\*{74}\n\\d\\d:\\d\\d:\\d\\d : \\*\\*\\* SESSION STARTED \\*\\*\\*\n"
                        "\\*{74}\n")));
    size_t init = Find(log, " : Init()\n");
    size_t intro = Find(log, " : SetApplicationMode: 'INTRODUCTION'\n", init);
    size_t menu = Find(log, " : SetApplicationMode: 'MENU'\n", intro);
    size_t finished = Find(log, " : *** Session finished ***\n" + stars + "\n", menu);
    EXPECT_NE(init, std::string::npos);
    EXPECT_NE(intro, std::string::npos);
    EXPECT_NE(menu, std::string::npos);
    ASSERT_NE(finished, std::string::npos);
    EXPECT_EQ(finished + std::string(" : *** Session finished ***\n").size() + 75, log.size());
}

// The framework's lines about bad files are logged while the game runs, and
// no longer once it has ended its session.
TEST_F(Application, TheFrameworksLinesGoToTheLogDuringTheSession) {
    test_images::WriteTga("Graphics/wide.tga", 8193, 1, 0xFF00FF00);
    StartApp();
    Sexy::ReportDiagnostic("a line of the running game");
    StopApp();
    Sexy::ReportDiagnostic("a line after the session");
    std::string log = ReadTextFile("app.log");
    EXPECT_NE(log.find("Image refused: "), std::string::npos) << log;
    size_t during = log.find(" : a line of the running game\n");
    ASSERT_NE(during, std::string::npos) << log;
    EXPECT_LT(during, log.find("*** Session finished ***"));
    EXPECT_EQ(log.find("a line after the session"), std::string::npos);
}

TEST_F(Application, ClosingDuringLoadingNeverReachesTheMenu) {
    StartApp({AppStage::kInitialised});
    app->QueueInput(Sexy::InputEvent::Simple(Sexy::InputEvent::QUIT));
    app->Run();
    EXPECT_EQ(CurrentApplicationMode, INTRODUCTION);
    StopApp();
    EXPECT_EQ(ReadTextFile("app.log").find("'MENU'"), std::string::npos);
}

TEST_F(BoardWidget, TimeStepIsTheFrameFractionOfTenMilliseconds) {
    StartApp();
    CBoardWidget* board = app->GetBoardWidget();
    ASSERT_NE(board, nullptr);
    board->UpdateFrame(1.0f);
    EXPECT_FLOAT_EQ(FrameStep, 0.01f);
    board->UpdateFrame(100.0f / 60.0f);
    EXPECT_FLOAT_EQ(FrameStep, 0.016666668f);
    EXPECT_EQ(app->GetRefreshRate(), 60) << "the dummy display has no refresh rate";
    app->Step();
    EXPECT_FLOAT_EQ(FrameStep, 100.0f / 60.0f * 0.01f);
}

TEST_F(BoardWidget, F1TogglesTheFrameRateInEveryMode) {
    StartApp();
    for (ApplicationMode mode : {MENU, GAME, OPTIONS}) {
        CurrentApplicationMode = mode;
        int before = ShowFrameRate;
        app->QueueInput(Sexy::InputEvent::KeyDown(Sexy::KEYCODE_F1));
        app->Step();
        EXPECT_NE(ShowFrameRate, before) << ApplicationModeName(mode);
    }
}

TEST_F(BoardWidget, LosingTheFocusPausesOnlyDuringPlay) {
    StartApp();
    CurrentApplicationMode = MENU;
    app->GetBoardWidget()->OnFocusLost();
    EXPECT_EQ(CurrentApplicationMode, MENU);
    CurrentApplicationMode = GAME;
    app->QueueInput(Sexy::InputEvent::Simple(Sexy::InputEvent::FOCUS_LOST));
    app->Step();
    EXPECT_EQ(CurrentApplicationMode, GAME_PAUSE);
    EXPECT_EQ(PreviousApplicationMode, GAME);
}

TEST(SetApplicationMode, LogsEachModeByItsName) {
    const char* names[] = {
        "MENU",    "GAME_SELECTION", "GAME",        "GAME_PAUSE",       "SCORES",
        "OPTIONS", "INTRODUCTION",   "EDIT_PLAYER", "PLAYER_SELECTION", "CLEAR_CONFIRMATION",
        "CREDITS"};
    for (int mode = 0; mode < kApplicationModeCount; ++mode) {
        SetApplicationMode(static_cast<ApplicationMode>(mode));
    }
    std::string log = ReadTextFile("app.log");
    size_t at = 0;
    for (const char* name : names) {
        at = log.find(std::string(" : SetApplicationMode: '") + name + "'\n", at);
        ASSERT_NE(at, std::string::npos) << name;
    }
    EXPECT_EQ(CurrentApplicationMode, CREDITS);
    EXPECT_EQ(PreviousApplicationMode, CLEAR_CONFIRMATION);
}
