// The application: its first start, screen options, log and loading, and the board widget.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "engine/GraphicsEngine.h"
#include "game/Application.h"
#include "game/ApplicationMode.h"
#include "game/BoardWidget.h"
#include "game/objects/EffectQuality.h"
#include "platform/Diagnostics.h"
#include "platform/InputEvent.h"
#include "platform/KeyCodes.h"
#include "platform/Registry.h"
#include "platform/RenderTarget.h"
#include "support/GameDriver.h"
#include "support/HeadlessGame.h"
#include "support/TempFolder.h"
#include "support/TestImages.h"

namespace {

// Runs whole sessions of the application in a headless folder and checks what they leave behind:
// config.ini, two registry numbers, app.log and the global mode variables. Tests that depend on
// files write them before the start, because options, icon and registry are taken up there; those
// that need the closing lines of the log call StopApp before reading it. The two fixtures add
// nothing to HeadlessGame and only group the tests by name. The mode test near the middle uses no
// fixture, as SetApplicationMode logs without a running application.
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
    // The software counts are noted first, then the global is switched to the hardware ones.
    // Without that second call the comparison would hold even if the start never touched the
    // counts.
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
    // The icon is looked for at the start, so the file written next needs a new session to show.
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
    // The 9 is neither of the values that can be expected, so a 0 found below must have come from
    // the registry.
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
    // Each search begins at the line found before, which checks the order as well. A missing line
    // gives npos, and a search from npos finds nothing, so every later position is npos too.
    size_t intro = Find(log, " : SetApplicationMode: 'INTRODUCTION'\n", init);
    size_t menu = Find(log, " : SetApplicationMode: 'MENU'\n", intro);
    size_t finished = Find(log, " : *** Session finished ***\n" + stars + "\n", menu);
    EXPECT_NE(init, std::string::npos);
    EXPECT_NE(intro, std::string::npos);
    EXPECT_NE(menu, std::string::npos);
    ASSERT_NE(finished, std::string::npos);
    // The 75 is the row of 74 stars and its line break. The sum must equal the size of the log, so
    // nothing may follow the closing row.
    EXPECT_EQ(finished + std::string(" : *** Session finished ***\n").size() + 75, log.size());
}

// The framework's lines about bad files are logged while the game runs, and
// no longer once it has ended its session.
TEST_F(Application, TheFrameworksLinesGoToTheLogDuringTheSession) {
    // Nothing below asks for this image by name; the start has to come across it and have the
    // framework refuse it, which gives a line that the test did not report itself.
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
    // The request to quit is queued before Run, so it is already waiting when the loop begins, and
    // Run has to return by itself.
    app->QueueInput(Sexy::InputEvent::Simple(Sexy::InputEvent::QUIT));
    app->Run();
    EXPECT_EQ(CurrentApplicationMode, INTRODUCTION);
    StopApp();
    // The mode checked above is only the last one; the log also shows that the menu was not
    // entered in passing.
    EXPECT_EQ(ReadTextFile("app.log").find("'MENU'"), std::string::npos);
}

TEST_F(BoardWidget, TimeStepIsTheFrameFractionOfTenMilliseconds) {
    StartApp();
    CBoardWidget* board = app->GetBoardWidget();
    ASSERT_NE(board, nullptr);
    // The argument counts units of ten milliseconds and FrameStep is in seconds: 1.0 gives 0.01,
    // and a frame at 60 Hz, 100 / 60 = 1.667 units, gives 0.016667.
    board->UpdateFrame(1.0f);
    EXPECT_FLOAT_EQ(FrameStep, 0.01f);
    board->UpdateFrame(100.0f / 60.0f);
    EXPECT_FLOAT_EQ(FrameStep, 0.016666668f);
    EXPECT_EQ(app->GetRefreshRate(), 60) << "the dummy display has no refresh rate";
    // A real step must arrive at the same value from the refresh rate of 60 that is used when the
    // display reports none.
    app->Step();
    EXPECT_FLOAT_EQ(FrameStep, 100.0f / 60.0f * 0.01f);
}

TEST_F(BoardWidget, F1TogglesTheFrameRateInEveryMode) {
    StartApp();
    for (ApplicationMode mode : {MENU, GAME, OPTIONS}) {
        // The mode is set directly, without SetApplicationMode, so only the key press can change
        // anything. The old value is read anew for each mode because every press flips it.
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
    // Here the board is told directly; the second half sends the event through the input queue, so
    // the way from the queue to the board is covered too.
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
    // The names stand in the order of the enum's values, and the final expectations name its last
    // two modes. A mode appended after CREDITS therefore changes both the list and those
    // expectations.
    for (int mode = 0; mode < kApplicationModeCount; ++mode) {
        SetApplicationMode(static_cast<ApplicationMode>(mode));
    }
    std::string log = ReadTextFile("app.log");
    size_t at = 0;
    for (const char* name : names) {
        // The closing quote is part of the search, so 'GAME' is not taken for 'GAME_PAUSE' or
        // 'GAME_SELECTION'.
        at = log.find(std::string(" : SetApplicationMode: '") + name + "'\n", at);
        ASSERT_NE(at, std::string::npos) << name;
    }
    EXPECT_EQ(CurrentApplicationMode, CREDITS);
    EXPECT_EQ(PreviousApplicationMode, CLEAR_CONFIRMATION);
}

namespace {

// The two bytes of the main menu's background image: a 47-byte GIF whose
// image lies past its screen, and the first half of a big PNG.
std::vector<uint8_t> DamagedGif() {
    return {0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x32, 0x00, 0x01, 0x00, 0x80, 0x00,
            0x00, 0xff, 0xff, 0xff, 0x00, 0x00, 0x00, 0x21, 0xf9, 0x04, 0x01, 0x00,
            0x00, 0x00, 0x00, 0x2c, 0x00, 0x00, 0x00, 0x00, 0x2c, 0x00, 0x01, 0x00,
            0x00, 0x02, 0x02, 0x01, 0x00, 0x03, 0xe8, 0xbe, 0x09, 0x00, 0x3b};
}

std::vector<uint8_t> TruncatedPng() {
    std::vector<uint32_t> noise(600 * 600);
    // Scattered pixels compress badly, which keeps the file big. The shift comes before the OR,
    // and the OR fixes the top byte at 0xFF: for i = 1 the product 0x9E3779B1 becomes 0x9E3779,
    // and the pixel 0xFF9E3779.
    for (size_t i = 0; i < noise.size(); ++i) noise[i] = 0xFF000000u | (i * 2654435761u >> 8);
    test_images::WritePng("whole.png", 600, 600, noise);
    std::string png = ReadTextFile("whole.png");
    // The first half still holds the PNG signature and header, so a decoder starts on it and fails
    // only when the data runs out.
    return std::vector<uint8_t>(png.begin(), png.begin() + png.size() / 2);
}

}  // namespace

// A damaged background under the shipped name: the menu comes up without it,
// the file is read once however many frames draw it, and once mended it shows.
TEST_F(Application, ADamagedMenuBackgroundIsReadOnceAndAgainWhenMended) {
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"a damaged GIF", DamagedGif()},
        {"a truncated PNG", TruncatedPng()},
    };
    const std::string failed = "Loading image: 'Graphics\\menuback.jpg' ... FAILED\n";
    CopyGameData();
    for (const Case& c : cases) {
        // The good file is kept in memory to mend the damaged one later, which also leaves the
        // folder whole for the next case.
        std::string shipped = ReadTextFile("Graphics/menuback.jpg");
        test_images::WriteBytes("Graphics/menuback.jpg", c.bytes);
        GameDriver game;
        // The PNG decoder says what it found on the console at every decode.
        testing::internal::CaptureStderr();
        bool started = game.Start();
        // Sixty steps give the menu many chances to ask for the image again; the single FAILED
        // line below shows that the failure is remembered.
        game.Step(60);
        // The capture ends before the assertion on the start, since a failed assertion leaves the
        // test at once and would leave stderr captured.
        std::string said = testing::internal::GetCapturedStderr();
        ASSERT_TRUE(started) << c.what;
        EXPECT_EQ(CurrentApplicationMode, MENU);
        EXPECT_EQ(CountOf(ReadTextFile("app.log"), failed), 1u) << c.what;
        // At most one, not exactly one, as the GIF case gives libpng nothing to complain about.
        EXPECT_LE(CountOf(said, "libpng error"), 1u) << said;
        EXPECT_EQ(GetTexture("Graphics\\menuback.jpg"), nullptr);

        WriteTextFile("Graphics/menuback.jpg", shipped);
        // One step in the same session is enough for the mended file to be taken up; no restart is
        // needed.
        game.Step();
        EXPECT_NE(GetTexture("Graphics\\menuback.jpg"), nullptr) << c.what;
        EXPECT_NE(ReadTextFile("app.log").find("Loading image: 'Graphics\\menuback.jpg' ... OK"),
                  std::string::npos)
            << c.what;
        game.Stop();
    }
}

// The framework takes any value but 0 as on; it is given the 1 or 0 it reads.
TEST_F(Application, FrameworkSwitchesAreStoredAsOneOrZero) {
    struct Case {
        const char* fullScreen;
        const char* hardware3D;
        uint32_t screenMode, is3D;
    } cases[] = {
        {"0", "-7", 0, 1},
        {"5", "0", 1, 0},
        {"-2147483648", "2147483647", 1, 1},
    };
    for (const Case& c : cases) {
        WriteTextFile("config.ini",
                      std::string("[LANGUAGE]\nName=ENGLISH\n[OPTIONS]\nbtnFullScreen=") +
                          c.fullScreen + "\nbtn3DHardware=" + c.hardware3D + "\n");
        StartApp();
        StopApp();
        uint32_t screenMode = 9, is3D = 9;
        ASSERT_TRUE(Sexy::RegistryReadDword("Orbalo", "ScreenMode", screenMode));
        ASSERT_TRUE(Sexy::RegistryReadDword("Orbalo", "Is3D", is3D));
        EXPECT_EQ(screenMode, c.screenMode) << c.fullScreen;
        EXPECT_EQ(is3D, c.is3D) << c.hardware3D;
    }
}

// A registry that cannot be written (here a folder in its file's place) is
// told in the log, and the game starts all the same.
TEST_F(Application, ARegistryThatCannotBeWrittenIsLogged) {
    std::string registry = Sexy::RegistryFile("Orbalo");
    // A folder at the very path of the registry file makes opening it for writing fail. It must be
    // there before the start, which is when the two values are saved.
    std::filesystem::create_directories(registry);
    StartApp();
    EXPECT_EQ(CurrentApplicationMode, MENU);
    std::string log = ReadTextFile("app.log");
    // Both names are expected, so a failure to save the first must not keep the second from being
    // tried and logged.
    for (const char* name : {"ScreenMode", "Is3D"}) {
        EXPECT_NE(log.find(std::string(" : Saving [Registry] ") + name + " to '" + registry +
                           "' ... FAILED\n"),
                  std::string::npos)
            << log;
    }
}

TEST_F(Application, NoAudioDeviceIsLogged) {
    // getenv gives null for a variable that is not set, and a std::string must not be built from
    // null, hence the empty string in that case.
    const std::string driver = std::getenv("SDL_AUDIODRIVER") ? std::getenv("SDL_AUDIODRIVER") : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    testing::internal::CaptureStderr();
    StartApp();
    StopApp();
    // The text is dropped on purpose; the call is needed to end the capture.
    testing::internal::GetCapturedStderr();
    // The environment belongs to the whole process, so the driver's name is put back for the tests
    // that run after this one.
    setenv("SDL_AUDIODRIVER", driver.c_str(), 1);
    EXPECT_NE(ReadTextFile("app.log").find(" : no audio device, the game runs silent: "),
              std::string::npos);
}
