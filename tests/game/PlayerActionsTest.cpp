// The actions of the player screens and the map's difficulty buttons as the
// application carries them out, on small screens: button k of a screen is
// centred at (0.5, 0.05 + 0.1 k); player button i at (0.2, 0.05 + 0.09 i).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/MenuTestSupport.h"
#include "engine/Settings.h"
#include "engine/XMLMenu.h"
#include "game/Application.h"
#include "game/ApplicationMode.h"
#include "game/Game.h"
#include "game/PlayerList.h"
#include "game/PlayerRecord.h"
#include "platform/KeyCodes.h"
#include "support/HeadlessGame.h"
#include "support/TempFolder.h"

namespace {

// Places the button in slot k of a column: k = 2 gives yc 0.25, which is 150 pixels down a
// 600-pixel screen. The text in more goes into the tag unchanged, so it must be complete
// attributes such as radioGroup="...".
std::string Button(const std::string& name, int k, const std::string& action,
                   const std::string& more = "") {
    return "<Button name=\"" + name + "\" xc=\"0.5\" yc=\"" + std::to_string(0.05 + 0.1 * k) +
           "\" width=\"0.2\" height=\"0.05\" action=\"" + action + "\" " + more + "/>";
}

// The slot numbers given here are the ones the tests pass to ClickButton, so 0 is OK and 1 is
// Cancel on both player screens, and 2 and 3 create and delete. Moving a button means changing
// those calls too. The files must exist before StartApp.
void WriteMenus() {
    // As in the game's own screen the template has no size and is stretched,
    // so that only the player buttons, drawn at the image's size, take clicks.
    WriteTgaFile("player.tga", 160, 30);
    WriteTextFile("Menu/menu-select-player.xml",
                  "<Screen><Button name=\"btnPlayerTemplate\" stretch=\"yes\" xc=\"0.2\" "
                  "yc=\"0.05\" outImg=\"player.tga\" outImgChecked=\"player.tga\" action=\"\"/>" +
                      Button("btnOk", 0, "procOk") + Button("btnCancel", 1, "procCancel") +
                      Button("btnCreate", 2, "procCreate") + Button("btnDelete", 3, "procDelete") +
                      "</Screen>");
    WriteTextFile("Menu/menu-edit-player.xml",
                  "<Screen>" + Button("btnOk", 0, "procOk") + Button("btnCancel", 1, "procCancel") +
                      "<Edit name=\"editPlayer\" maxlen=\"16\"/></Screen>");
    WriteTextFile("Menu/menu-options.xml", "<Screen>" + Button("btnMouse", 0, "procMouseSpeed") +
                                               "<Slider name=\"MouseSpeed\"/></Screen>");
    const std::string group = "radioGroup=\"groupDifficulty\" outImgChecked=\"on.png\"";
    WriteTextFile("Menu/menu-map.xml", "<Screen>" + Button("btnEasy", 0, "procEasy", group) +
                                           Button("btnNormal", 1, "procNormal", group) +
                                           Button("btnHard", 2, "procHard", group) + "</Screen>");
}

PlayerRecord Player(const std::string& name, int difficulty, int mission, int stage) {
    PlayerRecord record;
    record.name = name;
    record.difficulty = difficulty;
    record.missionReached = mission;
    record.stageReached = stage;
    return record;
}

std::vector<std::string> Names(const std::vector<PlayerRecord>& records) {
    std::vector<std::string> names;
    for (const PlayerRecord& record : records) names.push_back(record.name);
    return names;
}

// The names in "players.ini", as the next start reads them.
std::vector<std::string> SavedNames() {
    PlayersBlock block = {};
    if (!ReadSettingStruct("PLAYERS", "Data", block.data(), block.size(), "players.ini")) {
        // A failed read gives a list that matches no expected names, so it cannot pass for a file
        // with no players.
        return {"<unreadable>"};
    }
    return Names(DecodePlayers(block));
}

// The index of the current player is stored as text under its own key, apart from the block of
// records, so it comes back as a string such as "2".
std::string SavedCurrent() {
    char value[255] = "";
    return ReadSetting("PLAYERS", "CurrentPlayer", value) ? value : "<missing>";
}

class PlayerActions : public HeadlessGame {
protected:
    // Saves two players with Ada, index 1, as the current one, then starts the application, which
    // loads them. The settings have to be written first. Index 1 also lets a test tell a loaded
    // value from a plain zero. Each test begins on the player selection screen.
    void SetUp() override {
        WriteMenus();
        PlayersBlock block = EncodePlayers({Player("Guest", 1, 1, 1), Player("Ada", 0, 2, 3)});
        WriteSettingStruct("PLAYERS", "Data", block.data(), block.size(), "players.ini");
        WriteSetting("PLAYERS", "CurrentPlayer", "1");

        StartApp();
        ASSERT_EQ(CurrentApplicationMode, MENU);
        SetApplicationMode(PLAYER_SELECTION);
    }

    // Hands one message straight to the application without running a frame. The key carries a key
    // code for key presses and a character for typed text; x and y are pixels.
    void Send(uint32_t code, int key, int x, int y) {
        InputMessage message;
        message.code = code;
        message.key = key;
        message.x = x;
        message.y = y;
        app->ProcessInput(message);
    }
    // The player buttons take their size from their image when drawn.
    void ClickPlayer(int i) {
        app->Step();
        // The x of 160 is 0.2 of an 800-pixel width. For i = 1 the y is 0.14 * 600, about 84; the
        // cast drops any fraction, and being one pixel off still lands within the 30-pixel-high
        // image.
        Send(kMessageMouseDown, 0, 160, static_cast<int>((0.05f + 0.09f * i) * 600.0f));
    }
    // An empty text sends no message at all, which leaves the field as it was.
    void Type(const std::string& text) {
        for (char character : text) Send(kMessageChar, character, 0, 0);
    }
    // Goes through the edit screen and back, and expects the name to be accepted. A failed ASSERT
    // ends only this helper, not the test that called it, so the test's later checks still run.
    void CreatePlayer(const std::string& name) {
        ClickButton(2);
        ASSERT_EQ(CurrentApplicationMode, EDIT_PLAYER);
        Type(name);
        ClickButton(0);
        ASSERT_EQ(CurrentApplicationMode, PLAYER_SELECTION) << name;
    }

    static CXMLMenu& SelectScreen() { return gMenuScreens[SELECT_PLAYER_SCREEN]; }
    static const char* EditText() {
        return gMenuScreens[EDIT_PLAYER_SCREEN].GetEditText("editPlayer");
    }

    // Refers to the application's global list, not a copy, so a test sees each change at once and
    // can also set the list directly.
    CPlayerList& list = gPlayerList;
};

using NameList = std::vector<std::string>;

}  // namespace

TEST_F(PlayerActions, StartLoadsTheSavedPlayers) {
    EXPECT_EQ(Names(list.records), (NameList{"Guest", "Ada"}));
    EXPECT_EQ(list.current, 1);
    EXPECT_TRUE(SelectScreen().IsButtonChecked("btnPlayerN1"));
}

TEST_F(PlayerActions, NewPlayerIsCurrentAndSavedWithOk) {
    // Puts text in the field beforehand, so the empty string expected below shows that opening the
    // screen clears it.
    gMenuScreens[EDIT_PLAYER_SCREEN].SetEditText("editPlayer", "left over");
    ClickButton(2);
    ASSERT_EQ(CurrentApplicationMode, EDIT_PLAYER);
    EXPECT_STREQ(EditText(), "");
    Type("Bob");
    // Backspace turns "Bob" into "Bo", and the "x" typed next makes it "Box".
    Send(kMessageKeyDown, Sexy::KEYCODE_BACK, 0, 0);
    Type("x");
    EXPECT_STREQ(EditText(), "Box");
    ClickButton(0);
    ASSERT_EQ(CurrentApplicationMode, PLAYER_SELECTION);
    EXPECT_EQ(Names(list.records), (NameList{"Guest", "Ada", "Box"}));
    EXPECT_EQ(list.current, 2);
    EXPECT_TRUE(SelectScreen().IsButtonChecked("btnPlayerN2"));
    EXPECT_EQ(SavedNames(), (NameList{"Guest", "Ada"})) << "saved only by OK";

    ClickButton(0);
    EXPECT_EQ(CurrentApplicationMode, MENU);
    EXPECT_EQ(SavedNames(), (NameList{"Guest", "Ada", "Box"}));
    EXPECT_EQ(SavedCurrent(), "2");
}

TEST_F(PlayerActions, RefusedNameKeepsTheEditScreenWithItsText) {
    // An empty name and one already in the list are both refused: the screen stays, the text stays
    // and the list keeps its two players.
    for (const char* name : {"", "Ada"}) {
        // A refusal leaves the edit screen up, so the next pass has to return to the selection
        // screen before it can open the edit screen anew.
        SetApplicationMode(PLAYER_SELECTION);
        ClickButton(2);
        Type(name);
        ClickButton(0);
        EXPECT_EQ(CurrentApplicationMode, EDIT_PLAYER) << name;
        EXPECT_STREQ(EditText(), name);
        EXPECT_EQ(list.records.size(), 2u) << name;
    }
    for (const char* name : {"Cy", "Di", "Ed", "Flo"}) CreatePlayer(name);
    ClickButton(2);
    Type("Gus");
    ClickButton(0);
    EXPECT_EQ(CurrentApplicationMode, EDIT_PLAYER) << "a seventh player";
    // The two saved players and four more make six, and the refused one leaves that count alone.
    EXPECT_EQ(list.records.size(), 6u);
}

TEST_F(PlayerActions, CancelOnTheEditScreenAddsNobody) {
    ClickButton(2);
    Type("Bob");
    ClickButton(1);
    EXPECT_EQ(CurrentApplicationMode, PLAYER_SELECTION);
    EXPECT_EQ(Names(list.records), (NameList{"Guest", "Ada"}));
    EXPECT_EQ(list.current, 1);
}

// Bob, the change of current player and the deletion exist only in memory until OK on the
// selection screen, so Cancel can bring back both the records and the index from before.
TEST_F(PlayerActions, CancelRestoresTheSavedPlayers) {
    CreatePlayer("Bob");
    ClickPlayer(0);
    EXPECT_EQ(list.current, 0);
    ClickButton(3);  // delete the guest
    EXPECT_EQ(Names(list.records), (NameList{"Ada", "Bob"}));
    ClickButton(1);
    EXPECT_EQ(CurrentApplicationMode, MENU);
    EXPECT_EQ(Names(list.records), (NameList{"Guest", "Ada"}));
    EXPECT_EQ(list.current, 1);
    // The check has to go back along with the index: the current player is taken from the checked
    // button on the next message, so an old check would override the restored index.
    EXPECT_TRUE(SelectScreen().IsButtonChecked("btnPlayerN1"));
    EXPECT_EQ(SavedNames(), (NameList{"Guest", "Ada"}));
}

TEST_F(PlayerActions, CheckedPlayerButtonDecidesTheCurrentPlayer) {
    ClickPlayer(0);
    EXPECT_EQ(list.current, 0);
    EXPECT_TRUE(SelectScreen().IsButtonChecked("btnPlayerN0"));
    EXPECT_FALSE(SelectScreen().IsButtonChecked("btnPlayerN1"));
    // Any message re-reads it, a key press as much as a click.
    list.current = 1;
    // The index was just set to 1 while button 0 stayed checked; handling the key press brings it
    // back to 0.
    Send(kMessageKeyDown, 'A', 0, 0);
    EXPECT_EQ(list.current, 0);
    ClickButton(0);
    EXPECT_EQ(CurrentApplicationMode, MENU);
    EXPECT_EQ(SavedCurrent(), "0");
}

TEST_F(PlayerActions, DeleteRemovesTheCheckedPlayerAndOkSavesIt) {
    // Ada, at index 1, is the checked player. Once she is gone index 1 is past the end of the
    // list, so the current index has to drop to 0.
    ClickButton(3);
    EXPECT_EQ(Names(list.records), (NameList{"Guest"}));
    EXPECT_EQ(list.current, 0);
    ClickButton(3);
    EXPECT_EQ(Names(list.records), (NameList{"Guest"})) << "the last player stays";
    ClickButton(0);
    EXPECT_EQ(SavedNames(), (NameList{"Guest"}));
    EXPECT_EQ(SavedCurrent(), "0");
}

// Unlike changes on the player screen, a difficulty click reaches the list, the running game's
// player and the settings file at once, with no OK in between.
TEST_F(PlayerActions, MapDifficultyIsTheCurrentPlayersAndSaved) {
    SetApplicationMode(GAME_SELECTION);
    struct Case {
        int button;
        int difficulty;
    } cases[] = {{2, 2}, {0, 0}, {1, 1}};
    for (const Case& c : cases) {
        ClickButton(c.button);
        EXPECT_EQ(list.records[1].difficulty, c.difficulty);
        EXPECT_EQ(gGame->player.difficulty, c.difficulty);
        PlayersBlock block = {};
        ASSERT_TRUE(
            ReadSettingStruct("PLAYERS", "Data", block.data(), block.size(), "players.ini"));
        EXPECT_EQ(DecodePlayers(block)[1].difficulty, c.difficulty);
        // The guest was saved with difficulty 1, so the clicks for 2 and 0 would show up here if
        // they were written to the wrong record.
        EXPECT_EQ(DecodePlayers(block)[0].difficulty, 1) << "only the current player changes";
    }
    EXPECT_EQ(CurrentApplicationMode, GAME_SELECTION);
}

TEST_F(PlayerActions, MouseSpeedFollowsItsSlider) {
    SetApplicationMode(OPTIONS);
    // Sets the slider's value directly instead of dragging it; the click on the button then runs
    // the action that carries the value over to the game.
    gMenuScreens[OPTIONS_SCREEN].sliders[0].value = 0.3f;
    ClickButton(0);
    EXPECT_FLOAT_EQ(gGame->mouseSensitivity, 0.3f);
}
