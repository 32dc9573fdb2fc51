// The player list: "players.ini" and "config.ini" [PLAYERS], the list rules
// and the player buttons of a small select-player screen.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/MenuItems.h"
#include "engine/Settings.h"
#include "engine/XMLMenu.h"
#include "game/Game.h"
#include "game/PlayerList.h"
#include "game/PlayerRecord.h"
#include "support/TempFolder.h"

namespace {

// Exercises the global player list against real settings files, a game object and a small menu
// screen. The fixture publishes its game through gGame and loads a screen made of a template
// button and an OK button. Tests then store a player block, load it, change the list and compare
// records, buttons, stored hex digits and the game's own player copy. The list is a global that
// the fixture does not reset, so a test loads it before relying on its contents. A stored
// current-player index must be written before the load that is to use it.
const char kTemplate[] =
    "<Button name=\"btnPlayerTemplate\" stretch=\"yes\" xc=\"0.5\" yc=\"0.24\" "
    "outImg=\"player.png\" outImgChecked=\"player_on.png\" action=\"\"/>";
const char kOtherButtons[] =
    "<Button name=\"btnOk\" xc=\"0.6\" yc=\"0.9\" width=\"0.18\" height=\"0.07\" "
    "action=\"procOk\"/>";

// The three numbers share one type, so a swapped pair compiles silently; the order is difficulty,
// mission, stage, the same as in the stored record.
PlayerRecord Player(const std::string& name, int difficulty, int mission, int stage) {
    PlayerRecord record;
    record.name = name;
    record.difficulty = difficulty;
    record.missionReached = mission;
    record.stageReached = stage;
    return record;
}

void ExpectPlayers(const std::vector<PlayerRecord>& actual,
                   const std::vector<PlayerRecord>& expected) {
    // Stops before the loop when the sizes differ, since the loop indexes both vectors by the
    // expected size. It leaves only this helper; the calling test goes on.
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(actual[i].name, expected[i].name) << i;
        EXPECT_EQ(actual[i].difficulty, expected[i].difficulty) << i;
        EXPECT_EQ(actual[i].missionReached, expected[i].missionReached) << i;
        EXPECT_EQ(actual[i].stageReached, expected[i].stageReached) << i;
    }
}

// A file block of these players, written as the game writes it.
void StorePlayers(const std::vector<PlayerRecord>& players) {
    PlayersBlock block = EncodePlayers(players);
    ASSERT_TRUE(WriteSettingStruct("PLAYERS", "Data", block.data(), block.size(), "players.ini"));
}

// The hex digits of the stored block and its checksum.
std::string StoredData() {
    std::string file = ReadTextFile("players.ini");
    size_t start = file.find("Data=");
    // No stored block gives an empty string, so callers check the size before they index into the
    // digits.
    if (start == std::string::npos) return "";
    size_t end = file.find_first_of("\r\n", start);
    // The 5 skips "Data=". A value that ends the file without a line break is taken up to the end.
    return file.substr(start + 5, end == std::string::npos ? std::string::npos : end - start - 5);
}

std::string Setting(const char* section, const char* key) {
    char value[255] = "";
    // The marker tells an absent key from one stored with an empty value.
    return ReadSetting(section, key, value) ? value : "<missing>";
}

class PlayerList : public testing::Test {
protected:
    void SetUp() override {
        // The list hands the current player to the game through this pointer, so it is set before
        // a test loads or saves.
        gGame = game.get();
        LoadScreen(std::string(kTemplate) + kOtherButtons);
    }
    void TearDown() override {
        // Cleared before the game is destroyed, so the global does not point to a dead object. The
        // borders and the screen are globals too and would otherwise carry over into the next
        // test.
        gGame = nullptr;
        game.reset();
        FieldBorders.clear();
        Screen() = CXMLMenu();
    }

    void LoadScreen(const std::string& items) {
        WriteTextFile("select.xml", "<Screen>" + items + "</Screen>");
        // Starts from an empty menu, so a test that loads a second screen does not keep items of
        // the one from SetUp.
        Screen() = CXMLMenu();
        ASSERT_TRUE(Screen().LoadXMLMenu("select.xml"));
    }

    static CXMLMenu& Screen() { return gMenuScreens[SELECT_PLAYER_SCREEN]; }

    // The player buttons in screen order.
    static std::vector<const MenuButton*> PlayerButtons() {
        std::vector<const MenuButton*> found;
        for (int i = 0; i < Screen().buttonCount; ++i) {
            // The trailing N keeps btnPlayerTemplate out of the result. The pointers lead into the
            // screen's own buttons, so fetch them again after anything that rebuilds the buttons.
            if (std::strstr(Screen().buttons[i].name, "btnPlayerN")) {
                found.push_back(&Screen().buttons[i]);
            }
        }
        return found;
    }

    // Goes through the file rather than filling the records, so decoding, the choice of the
    // current player and the buttons are all covered.
    static void LoadWith(const std::vector<PlayerRecord>& players) {
        StorePlayers(players);
        gPlayerList.Load();
    }

    std::unique_ptr<CGame> game = std::make_unique<CGame>(0);
    CPlayerList& list = gPlayerList;
};

}  // namespace

TEST_F(PlayerList, FirstStartHasOnlyTheGuest) {
    EXPECT_TRUE(list.Load());
    ExpectPlayers(list.records, {Player("Guest", 1, 1, 1)});
    EXPECT_EQ(list.current, 0);
    std::vector<const MenuButton*> buttons = PlayerButtons();
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_STREQ(buttons[0]->name, "btnPlayerN0");
    EXPECT_STREQ(buttons[0]->text, "Guest");
    EXPECT_STREQ(buttons[0]->radioGroup, "groupPlayers");
    EXPECT_STREQ(buttons[0]->action, "procPlayerN0");
    EXPECT_STREQ(buttons[0]->stretch, "no");
    EXPECT_STREQ(buttons[0]->outImg, "player.png");
    EXPECT_TRUE(buttons[0]->checked);
    EXPECT_TRUE(buttons[0]->enabled);
    // Nothing is saved until the player screen is left with OK.
    EXPECT_EQ(ReadTextFile("players.ini"), "");
    EXPECT_EQ(Setting("PLAYERS", "CurrentPlayer"), "<missing>");
}

TEST_F(PlayerList, GamePlaysWithACopyOfTheCurrentPlayer) {
    WriteSetting("PLAYERS", "CurrentPlayer", "2");
    LoadWith({Player("Ada", 0, 1, 1), Player("Bob", 2, 3, 2), Player("Cy", 1, 2, 3)});
    ExpectPlayers({game->player}, {Player("Cy", 1, 2, 3)});
    // Changing the record in the list must not reach the game's copy; the mission stays 2 there
    // until SaveCurrent hands the record over and it becomes 3.
    list.records[2].missionReached = 3;
    ExpectPlayers({game->player}, {Player("Cy", 1, 2, 3)});
    list.SaveCurrent();
    ExpectPlayers({game->player}, {Player("Cy", 1, 3, 3)});
    list.current = 0;
    list.SaveCurrent();
    ExpectPlayers({game->player}, {Player("Ada", 0, 1, 1)});
    // Adding and deleting change the list only; OK or a reload hand over.
    list.AddPlayer("Di");
    // The added player became the current one, so this removes "Di" again and leaves the three
    // stored players.
    list.DeleteCurrent();
    ExpectPlayers({game->player}, {Player("Ada", 0, 1, 1)});
}

TEST_F(PlayerList, DamagedFileGivesTheGuest) {
    const std::string good = [] {
        StorePlayers({Player("Ada", 2, 3, 2)});
        return StoredData();
    }();
    // Six slots of 44 bytes (a 32-byte name and three 4-byte numbers) and one checksum byte make
    // 265 bytes, or 530 hex digits.
    ASSERT_EQ(good.size(), 530u);
    std::string altered = good;
    // Digit 529 is the last one and belongs to the checksum byte, so the data stays intact while
    // the sum no longer fits.
    altered[529] = altered[529] == '0' ? '1' : '0';
    std::string changedByte = good;
    // The first digit is the 4 of 0x41, "A". Changing it to 5 gives another valid hex byte, which
    // only the checksum can expose.
    changedByte[0] = changedByte[0] == '4' ? '5' : '4';
    // The short case drops digits 526 and 527, the last data byte, and keeps the checksum; the
    // long case puts a zero byte in front. The all-zero block passes as an empty list, so it gives
    // the guest without counting as damage.
    struct Case {
        const char* what;
        std::string file;
    } cases[] = {
        {"no file", ""},
        {"no section", "[SCORES]\nData=" + good + "\n"},
        {"one byte short", "[PLAYERS]\nData=" + good.substr(0, 526) + good.substr(528) + "\n"},
        {"one byte long", "[PLAYERS]\nData=00" + good + "\n"},
        {"checksum altered", "[PLAYERS]\nData=" + altered + "\n"},
        {"byte altered", "[PLAYERS]\nData=" + changedByte + "\n"},
        {"not hex", "[PLAYERS]\nData=" + std::string(530, 'x') + "\n"},
        {"all zero", "[PLAYERS]\nData=" + std::string(530, '0') + "\n"},
    };
    for (const Case& c : cases) {
        // Both files go before each case; a backup left by the previous one would satisfy the
        // check for the kept file.
        std::filesystem::remove("players.ini");
        std::filesystem::remove("players.ini.bad");
        if (!c.file.empty()) WriteTextFile("players.ini", c.file);
        list.Load();
        ExpectPlayers(list.records, {Player("Guest", 1, 1, 1)});
        EXPECT_EQ(list.current, 0) << c.what;
        EXPECT_EQ(ReadTextFile("players.ini"), c.file) << c.what << ": rewritten at loading";
        // A damaged file is kept beside, so that the next save does not lose
        // the profiles; an empty list is no damage.
        bool damaged = !c.file.empty() && std::string(c.what) != "all zero";
        EXPECT_EQ(std::filesystem::exists("players.ini.bad"), damaged) << c.what;
        if (damaged) {
            EXPECT_EQ(ReadTextFile("players.ini.bad"), c.file) << c.what;
        }
    }
    EXPECT_NE(ReadTextFile("app.log").find(" : Damaged 'players.ini' kept as 'players.ini.bad'\n"),
              std::string::npos);
}

TEST_F(PlayerList, ListEndsAtTheFirstEmptyName) {
    // The third slot has no name, so the three players behind it are not loaded although their
    // slots are filled.
    LoadWith({Player("Ada", 0, 1, 1), Player("Bob", 2, 2, 3), Player("", 1, 1, 1),
              Player("Cy", 1, 1, 1), Player("Di", 1, 1, 1), Player("Ed", 1, 1, 1)});
    ExpectPlayers(list.records, {Player("Ada", 0, 1, 1), Player("Bob", 2, 2, 3)});
    EXPECT_EQ(PlayerButtons().size(), 2u);
}

TEST_F(PlayerList, StoredCurrentPlayerOutsideTheListIsTheFirst) {
    struct Case {
        const char* stored;
        // Three players make 0 to 2 valid. 3 is just past the end, -1 is below the start, 6 is
        // beyond even the six slots of the file, and "two" is no number; each of these falls back
        // to 0.
        int current;
    } cases[] = {{"2", 2}, {"1", 1}, {"3", 0}, {"-1", 0}, {"6", 0}, {"two", 0}};
    for (const Case& c : cases) {
        WriteSetting("PLAYERS", "CurrentPlayer", c.stored);
        LoadWith({Player("Ada", 0, 1, 1), Player("Bob", 2, 2, 3), Player("Cy", 1, 1, 1)});
        EXPECT_EQ(list.current, c.current) << c.stored;
        EXPECT_EQ(Screen().GetRadioGroupIndex("groupPlayers"), c.current) << c.stored;
    }
}

TEST_F(PlayerList, SavedPlayersReadBackUnchanged) {
    std::vector<PlayerRecord> three = {Player("Ada", 0, 1, 1), Player("Bob", 2, 3, 2),
                                       Player("Cy", 1, 2, 3)};
    list.Load();
    // Fills the records directly, so the test covers saving and reading without the rules of
    // AddPlayer.
    list.records = three;
    list.current = 1;
    list.SaveCurrent();

    EXPECT_EQ(Setting("PLAYERS", "CurrentPlayer"), "1");
    std::string data = StoredData();
    ASSERT_EQ(data.size(), 530u);
    // "Bob", its terminator and the zeros of the name field, then 2, 3, 2
    // little-endian.
    EXPECT_EQ(data.substr(88, 88), "426F62" + std::string(58, '0') + "020000000300000002000000");
    // Slots 3 to 5 are unused and must be zero. They span digits 264 to 527; the two checksum
    // digits after them are left out.
    EXPECT_EQ(data.substr(3 * 88, 3 * 88), std::string(3 * 88, '0'));

    // Wipes the list in memory, so the records and the index compared below can only come from the
    // files.
    list.records.clear();
    list.current = 0;
    list.Load();
    ExpectPlayers(list.records, three);
    EXPECT_EQ(list.current, 1);
}

TEST_F(PlayerList, AddPlayerRefusesAFullListEmptyAndKnownNames) {
    list.Load();
    ASSERT_TRUE(list.AddPlayer("Ada"));
    // The guest holds index 0, so the first added player gets index 1 and becomes current at once.
    EXPECT_EQ(list.current, 1);
    EXPECT_FALSE(list.AddPlayer(""));
    EXPECT_FALSE(list.AddPlayer(nullptr));
    EXPECT_FALSE(list.AddPlayer("Ada"));
    EXPECT_FALSE(list.AddPlayer("Guest"));
    EXPECT_EQ(list.records.size(), 2u);
    EXPECT_EQ(list.current, 1) << "a refusal changes nothing";
    // Letter case counts.
    EXPECT_TRUE(list.AddPlayer("ada"));
    EXPECT_TRUE(list.AddPlayer("Bob"));
    EXPECT_TRUE(list.AddPlayer("Cy"));
    EXPECT_TRUE(list.AddPlayer("Di"));
    // Six is the capacity, matching the six slots of the file; the next name is refused although
    // it is new.
    ASSERT_EQ(list.records.size(), 6u);
    EXPECT_EQ(list.current, 5);

    EXPECT_FALSE(list.AddPlayer("Ed"));
    EXPECT_EQ(list.records.size(), 6u);
    // Removes "Di", the last added and so the current player. That frees one slot, and "Ed" takes
    // it at index 5.
    list.DeleteCurrent();
    EXPECT_TRUE(list.AddPlayer("Ed"));
    ExpectPlayers(list.records,
                  {Player("Guest", 1, 1, 1), Player("Ada", 1, 1, 1), Player("ada", 1, 1, 1),
                   Player("Bob", 1, 1, 1), Player("Cy", 1, 1, 1), Player("Ed", 1, 1, 1)});
    EXPECT_EQ(list.current, 5);
    // The new player is not saved yet.
    EXPECT_EQ(ReadTextFile("players.ini"), "");
}

TEST_F(PlayerList, DeletingTheCurrentPlayerMakesTheFirstCurrent) {
    LoadWith({Player("Ada", 0, 1, 1), Player("Bob", 2, 3, 2), Player("Cy", 1, 2, 3)});
    list.current = 1;
    list.DeleteCurrent();
    ExpectPlayers(list.records, {Player("Ada", 0, 1, 1), Player("Cy", 1, 2, 3)});
    EXPECT_EQ(list.current, 0);
    std::vector<const MenuButton*> buttons = PlayerButtons();
    ASSERT_EQ(buttons.size(), 2u);
    // Buttons are renumbered without gaps: "Cy" moves from index 2 to 1, and its button name
    // follows the new index.
    EXPECT_STREQ(buttons[1]->name, "btnPlayerN1");
    EXPECT_STREQ(buttons[1]->text, "Cy");
    EXPECT_TRUE(buttons[0]->checked);
    EXPECT_FALSE(buttons[1]->checked);

    // No checked player button: nobody is removed.
    list.current = -1;
    list.DeleteCurrent();
    EXPECT_EQ(list.records.size(), 2u);
    EXPECT_EQ(list.current, 0);

    list.DeleteCurrent();
    ExpectPlayers(list.records, {Player("Cy", 1, 2, 3)});
    // The last remaining player cannot be deleted, so the list never becomes empty this way.
    list.DeleteCurrent();
    ExpectPlayers(list.records, {Player("Cy", 1, 2, 3)});
    // Deleting reaches the file only through a save.
    gPlayerList.Load();
    EXPECT_EQ(list.records.size(), 3u);
}

TEST_F(PlayerList, ButtonsAreListedBelowTheTemplateWithTheCurrentChecked) {
    WriteSetting("PLAYERS", "CurrentPlayer", "2");
    LoadWith({Player("Ada", 0, 1, 1), Player("Bob", 2, 3, 2), Player("Cy", 1, 2, 3)});
    std::vector<const MenuButton*> buttons = PlayerButtons();
    ASSERT_EQ(buttons.size(), 3u);
    for (size_t i = 0; i < buttons.size(); ++i) {
        EXPECT_STREQ(buttons[i]->name, ("btnPlayerN" + std::to_string(i)).c_str());
        EXPECT_STREQ(buttons[i]->action, ("procPlayerN" + std::to_string(i)).c_str());
        EXPECT_STREQ(buttons[i]->text, list.records[i].name.c_str());
        // Each button stands 0.09 of the screen height below the one before, starting at the
        // template's own place: 0.24, 0.33, 0.42.
        EXPECT_FLOAT_EQ(buttons[i]->yc, 0.24f + static_cast<float>(i) * 0.09f);
        EXPECT_EQ(buttons[i]->checked != 0, i == 2) << i;
    }
    EXPECT_EQ(Screen().GetRadioGroupIndex("groupPlayers"), 2);
    // The template and the other buttons stay; rebuilding does not pile up.
    list.RebuildButtons();
    list.RebuildButtons();
    // The template, the OK button and three player buttons make five. A rebuild that failed to
    // drop the old player buttons would raise the count by three each time.
    EXPECT_EQ(Screen().buttonCount, 5);
    EXPECT_STREQ(Screen().buttons[0].name, "btnPlayerTemplate");
    EXPECT_FALSE(Screen().buttons[0].checked);
    // The check goes through the screen's remembered states.
    EXPECT_EQ(Setting("OPTIONS", "btnPlayerN2"), "1");
}

TEST_F(PlayerList, SaveWithNoCheckedPlayerKeepsTheFirstCurrent) {
    LoadWith({Player("Ada", 0, 1, 1), Player("Bob", 2, 3, 2)});
    // An index of -1 stands for no checked button. The save must turn it into 0 before it uses it,
    // in the list, the stored setting and the radio group alike.
    list.current = -1;
    list.SaveCurrent();
    EXPECT_EQ(list.current, 0);
    EXPECT_EQ(Setting("PLAYERS", "CurrentPlayer"), "0");
    EXPECT_EQ(Screen().GetRadioGroupIndex("groupPlayers"), 0);
    list.Load();
    EXPECT_EQ(list.records.size(), 2u);
}

TEST_F(PlayerList, LongNamesAreCutToTheFileField) {
    const std::string forty(40, 'n');
    list.Load();
    ASSERT_TRUE(list.AddPlayer(forty.c_str()));
    // The file field has 32 bytes, one of them for the terminator, so 31 of the 40 letters remain.
    // The cut happens on adding, which keeps the list equal to what a later load returns.
    EXPECT_EQ(list.records[1].name, std::string(31, 'n'));
    // Names that differ only after the cut are the same player.
    EXPECT_FALSE(list.AddPlayer((std::string(31, 'n') + "m").c_str()));
    list.SaveCurrent();
    std::string name;
    for (int i = 0; i < 31; ++i) name += "6E";
    // The second record starts at digit 88, and its name field is 64 digits long: 31 times 6E for
    // "n", then the zero terminator.
    EXPECT_EQ(StoredData().substr(88, 64), name + "00");
    list.Load();
    EXPECT_EQ(list.records[1].name, std::string(31, 'n'));
    EXPECT_STREQ(PlayerButtons()[1]->text, std::string(31, 'n').c_str());
}

TEST_F(PlayerList, NameFieldWithoutTerminatorIsReadWithinIt) {
    PlayersBlock block = {};
    // Fills the whole name field without a zero byte, which the normal encoding would not produce.
    // A reader that looked for the terminator would run on into the numbers behind it.
    std::memset(block.data(), 'x', kPlayerFileNameSize);
    // Offsets 32, 36 and 40 are the low bytes of difficulty, mission and stage; the other bytes
    // are zero, so they read as 2, 1 and 1.
    block[32] = 2;
    block[36] = 1;
    block[40] = 1;
    ASSERT_TRUE(WriteSettingStruct("PLAYERS", "Data", block.data(), block.size(), "players.ini"));
    list.Load();
    ExpectPlayers(list.records, {Player(std::string(31, 'x'), 2, 1, 1)});
}

TEST_F(PlayerList, ScreenWithoutTemplateGetsNoPlayerButtons) {
    // Replaces the screen from SetUp with one that has only the OK button. The records must still
    // load, since they do not depend on the buttons.
    LoadScreen(kOtherButtons);
    LoadWith({Player("Ada", 0, 1, 1), Player("Bob", 2, 3, 2)});
    EXPECT_EQ(list.records.size(), 2u);
    EXPECT_TRUE(PlayerButtons().empty());
    EXPECT_EQ(Screen().buttonCount, 1);
    // With no button in the group there is no checked index, and -1 reports that.
    EXPECT_EQ(Screen().GetRadioGroupIndex("groupPlayers"), -1);
}
