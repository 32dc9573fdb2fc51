// The running game with its shipped menus and players, driven by injected
// input: from the main menu to the player screens, a new player typed in and
// made current, and the greeting and high-score caption that follow the
// current player. Screenshots of the player screens are kept under
// test-output/player-flow in the build folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "engine/BitmapFont.h"
#include "engine/GraphicsEngine.h"
#include "engine/Settings.h"
#include "engine/XMLMenu.h"
#include "game/Application.h"
#include "game/ApplicationMode.h"
#include "game/PlayerList.h"
#include "platform/Image.h"
#include "platform/InputEvent.h"
#include "platform/RenderTarget.h"
#include "support/HeadlessApp.h"
#include "support/HeadlessGame.h"
#include "support/RecordingGraphics.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

fs::path ScreenshotFolder() {
    fs::path folder = fs::path(GameFolder()).parent_path() / "test-output" / "player-flow";
    fs::create_directories(folder);
    return folder;
}

// The characters of the font drawn on the line at y (window-relative), left
// to right, read back from the glyphs' places in the font image. Blanks have
// no glyph.
std::string TextOnLine(const Sexy::RecordingGraphics& graphics, float y) {
    Sexy::Image* font = GetFontImage();
    if (!font) return "<no font>";
    double cellWidth = static_cast<double>(font->GetWidth()) / SYMBOLS_IN_ROW;
    double cellHeight = static_cast<double>(font->GetHeight()) / SYMBOLS_IN_COL;
    const char* symbols = GraphicsEngine.Font().SymbolList;
    std::string text;
    for (const Sexy::RecordingGraphics::Call& call : graphics.Calls()) {
        if (call.image != font) continue;
        double centre = call.dest.mY + call.dest.mHeight * 0.5;
        if (std::fabs(centre - y * 600.0) > 3.0) continue;
        long column = std::lround(call.src.mX / cellWidth);
        long row = static_cast<long>(std::floor(call.src.mY / cellHeight));
        long index = row * SYMBOLS_IN_ROW + column;
        text +=
            index >= 0 && index < static_cast<long>(std::strlen(symbols)) ? symbols[index] : '?';
    }
    return text;
}

std::string WithoutBlanks(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    return text;
}

class PlayerFlow : public HeadlessGame {
protected:
    void SetUp() override { CopyGameData(); }
    void TearDown() override {
        StopApp();
        std::cout << "Screenshots: " << ScreenshotFolder() << "\n";
    }

    void Start() {
        StartApp();
        ASSERT_EQ(CurrentApplicationMode, MENU);
    }
    void Type(const std::string& text) {
        for (char character : text) app->QueueInput(Sexy::InputEvent::Char(character));
        app->Step();
    }

    // What the next frame draws on the line at y.
    std::string DrawnText(float y) {
        Sexy::RecordingGraphics graphics;
        app->SetTestGraphics(&graphics);
        app->Step();
        app->SetTestGraphics(nullptr);
        return WithoutBlanks(TextOnLine(graphics, y));
    }
    std::string Greeting() {
        return DrawnText(gMenuScreens[MAIN_MENU_SCREEN].GetTextItemY("txtWelcome"));
    }

    // Saves the frame on screen and returns its pixels.
    std::vector<uint32_t> Screenshot(const std::string& name) {
        return TakeScreenshot(*app, (ScreenshotFolder() / (name + ".png")).string());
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

    static const CXMLMenu& SelectScreen() { return gMenuScreens[SELECT_PLAYER_SCREEN]; }
};

}  // namespace

TEST_F(PlayerFlow, NewPlayerTypedInBecomesCurrentAndIsGreeted) {
    Start();
    EXPECT_EQ(Greeting(), "Welcome,Guest!");
    Screenshot("1-main-menu");

    ClickAt(0.5f, 0.565f);  // Change player
    ASSERT_EQ(CurrentApplicationMode, PLAYER_SELECTION);
    EXPECT_TRUE(SelectScreen().IsButtonChecked("btnPlayerN0"));
    EXPECT_EQ(DrawnText(0.24f), "Guest");
    std::vector<uint32_t> selection = Screenshot("2-select-player");

    ClickAt(0.2f, 0.9f);  // New
    ASSERT_EQ(CurrentApplicationMode, EDIT_PLAYER);
    Type("Ada L");
    EXPECT_STREQ(gMenuScreens[EDIT_PLAYER_SCREEN].GetEditText("editPlayer"), "Ada L");
    std::vector<uint32_t> editing = Screenshot("3-edit-player");
    // The dialog over the player list, with the typed name on its line.
    EXPECT_GT(Changed(selection, editing, 160, 180, 640, 420), 50000);
    // The field's cursor blinks after the name.
    std::string typed = DrawnText(0.49f);
    EXPECT_TRUE(typed == "AdaL" || typed == "AdaL_") << typed;

    ClickAt(0.39f, 0.6f);  // OK
    ASSERT_EQ(CurrentApplicationMode, PLAYER_SELECTION);
    ASSERT_EQ(gPlayerList.records.size(), 2u);
    EXPECT_EQ(gPlayerList.records[1].name, "Ada L");
    EXPECT_EQ(gPlayerList.current, 1);
    EXPECT_FALSE(SelectScreen().IsButtonChecked("btnPlayerN0"));
    EXPECT_TRUE(SelectScreen().IsButtonChecked("btnPlayerN1"));
    EXPECT_EQ(DrawnText(0.33f), "AdaL");
    std::vector<uint32_t> twoPlayers = Screenshot("4-select-player-new");
    // The check moved from the first button to the new one below it.
    EXPECT_GT(Changed(selection, twoPlayers, 250, 125, 550, 165), 1000);
    EXPECT_GT(Changed(selection, twoPlayers, 250, 180, 550, 220), 1000);

    ClickAt(0.6f, 0.9f);  // OK
    ASSERT_EQ(CurrentApplicationMode, MENU);
    EXPECT_EQ(Greeting(), "Welcome,AdaL!");
    Screenshot("5-main-menu-new-player");

    // The next start plays on with the new player.
    app.reset();
    Start();
    ASSERT_EQ(gPlayerList.records.size(), 2u);
    EXPECT_EQ(gPlayerList.current, 1);
    EXPECT_EQ(Greeting(), "Welcome,AdaL!");
}

TEST_F(PlayerFlow, DamagedPlayersFileGreetsTheGuest) {
    WriteTextFile("players.ini", "[PLAYERS]\nData=" + std::string(529, 'A') + "\n");
    WriteSetting("PLAYERS", "CurrentPlayer", "4");
    Start();
    ASSERT_EQ(gPlayerList.records.size(), 1u);
    EXPECT_EQ(gPlayerList.records[0].name, "Guest");
    EXPECT_EQ(gPlayerList.current, 0);
    EXPECT_EQ(Greeting(), "Welcome,Guest!");

    // Leaving the player screen with OK writes a sound file.
    ClickAt(0.5f, 0.565f);
    ClickAt(0.6f, 0.9f);
    ASSERT_EQ(CurrentApplicationMode, MENU);
    PlayersBlock block = {};
    ASSERT_TRUE(ReadSettingStruct("PLAYERS", "Data", block.data(), block.size(), "players.ini"));
    ASSERT_EQ(DecodePlayers(block).size(), 1u);
    EXPECT_EQ(DecodePlayers(block)[0].name, "Guest");
}

TEST_F(PlayerFlow, GuestIsGreetedInTheLanguagesWordOthersAsTyped) {
    std::string language = ReadTextFile("language.ini");
    const std::string guestLine = "\nGuest=Guest\n";
    size_t at = language.find(guestLine);
    ASSERT_NE(at, std::string::npos);
    WriteTextFile("language.ini", language.replace(at, guestLine.size(), "\nGuest=Visitor\n"));
    PlayerRecord guest;
    guest.name = "Guest";
    PlayerRecord lowerCase = guest;
    lowerCase.name = "guest";
    PlayersBlock block = EncodePlayers({guest, lowerCase});
    ASSERT_TRUE(WriteSettingStruct("PLAYERS", "Data", block.data(), block.size(), "players.ini"));

    WriteSetting("PLAYERS", "CurrentPlayer", "0");
    Start();
    EXPECT_EQ(Greeting(), "Welcome,Visitor!");
    app.reset();
    WriteSetting("PLAYERS", "CurrentPlayer", "1");
    Start();
    EXPECT_EQ(Greeting(), "Welcome,guest!");
}

TEST_F(PlayerFlow, HighScoreCaptionFollowsThePlayersDifficulty) {
    Start();
    ClickAt(0.5f, 0.755f);  // High scores
    ASSERT_EQ(CurrentApplicationMode, SCORES);
    const float captionY = gMenuScreens[HIGH_SCORES_SCREEN].GetTextItemY("txtGameType");
    EXPECT_EQ(DrawnText(captionY), "Normal");
    ClickAt(0.67f, 0.93f);  // Close

    ClickAt(0.5f, 0.47f);  // Play
    ASSERT_EQ(CurrentApplicationMode, GAME_SELECTION);
    ClickAt(0.65f, 0.83f);  // Hard
    EXPECT_EQ(gPlayerList.records[0].difficulty, 2);
    ClickAt(0.5f, 0.925f);  // Back
    ASSERT_EQ(CurrentApplicationMode, MENU);
    ClickAt(0.5f, 0.755f);
    ASSERT_EQ(CurrentApplicationMode, SCORES);
    EXPECT_EQ(DrawnText(captionY), "Hard");
    // Another list chosen on the screen leaves the caption with the player.
    ClickAt(0.24f, 0.845f);  // Easy
    EXPECT_EQ(DrawnText(captionY), "Hard");
}

TEST_F(PlayerFlow, DifficultyWithoutANameShowsNoCaption) {
    PlayerRecord player;
    player.name = "Ada";
    player.difficulty = 7;
    player.missionReached = 1;
    player.stageReached = 1;
    PlayersBlock block = EncodePlayers({player});
    ASSERT_TRUE(WriteSettingStruct("PLAYERS", "Data", block.data(), block.size(), "players.ini"));
    Start();
    ClickAt(0.5f, 0.755f);  // High scores
    ASSERT_EQ(CurrentApplicationMode, SCORES);
    EXPECT_EQ(DrawnText(gMenuScreens[HIGH_SCORES_SCREEN].GetTextItemY("txtGameType")), "");
    // The rest of the screen is drawn as ever.
    EXPECT_EQ(DrawnText(0.93f), "ClearClose");
}
