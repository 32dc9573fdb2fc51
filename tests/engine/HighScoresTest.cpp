// The high-score tables: their entries and their place in "scores.ini".
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/HighScores.h"
#include "engine/Settings.h"
#include "support/TempFolder.h"

namespace {

// Returns the hexadecimal text behind "Data=" up to the end of its line, or an empty string
// without that key. If no line end follows, end is npos and substr takes the rest of the file.
std::string StoredData() {
    std::string file = ReadTextFile("scores.ini");
    size_t start = file.find("Data=");
    if (start == std::string::npos) return "";
    start += 5;
    size_t end = file.find_first_of("\r\n", start);
    return file.substr(start, end - start);
}

// Every entry goes through AddHighScore, so building a table also writes "scores.ini" and leaves
// the last score placed and highlighted. Each name is derived from its score, as "p300" for 300,
// which lets a test see that both move together.
std::unique_ptr<CHighScores> TableWith(const std::vector<uint32_t>& scores) {
    auto table = std::make_unique<CHighScores>();
    for (uint32_t score : scores) table->AddHighScore(score, ("p" + std::to_string(score)).c_str());
    return table;
}

std::vector<uint32_t> Scores(const CHighScores& table, int list) {
    std::vector<uint32_t> scores;
    // Empty rows appear as 0, so the result always has kScoreRows values.
    for (int row = 0; row < kScoreRows; ++row) scores.push_back(table.Entry(list, row).score);
    return scores;
}

}  // namespace

TEST(AddHighScore, PlacesBelowEveryScoreItDoesNotBeat) {
    auto table = TableWith({500, 400, 400, 300});
    // A tie goes below the scores already there: 400 passes neither 500 nor the two older 400s and
    // lands in row 3. The 300 moves down one row together with its name.
    EXPECT_TRUE(table->AddHighScore(400, "New"));
    EXPECT_EQ(table->PlacedRow(), 3);
    EXPECT_STREQ(table->Entry(0, 3).name, "New");
    EXPECT_EQ(table->Entry(0, 4).score, 300u);
    EXPECT_STREQ(table->Entry(0, 4).name, "p300");
    EXPECT_EQ(Scores(*table, 0), (std::vector<uint32_t>{500, 400, 400, 400, 300, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(table->IsHighlighted());
}

TEST(AddHighScore, ZeroIsNeverPlacedAndOneEntersAnEmptyList) {
    CHighScores table;
    EXPECT_FALSE(table.AddHighScore(0, "Zero"));
    // 10 is one past the last row and means that nothing was placed. Empty rows hold 0, which a
    // score of 0 does not beat but 1 does.
    EXPECT_EQ(table.PlacedRow(), 10);
    EXPECT_FALSE(table.IsHighlighted());
    EXPECT_TRUE(table.AddHighScore(1, "One"));
    EXPECT_EQ(table.PlacedRow(), 0);
    EXPECT_STREQ(table.Entry(0, 0).name, "One");
}

TEST(AddHighScore, UnsignedScoresCompareAsUnsigned) {
    auto table = TableWith({100});
    // Read as a signed number, 0x80000000 would be negative and fall below 100.
    EXPECT_TRUE(table->AddHighScore(0x80000000u, "Big"));
    EXPECT_EQ(table->PlacedRow(), 0);
}

TEST(AddHighScore, TopPlaceOfAFullListDropsTheLastRow) {
    auto table = TableWith({100, 90, 80, 70, 60, 50, 40, 30, 20, 10});
    EXPECT_TRUE(table->AddHighScore(1000, "Best"));
    EXPECT_EQ(Scores(*table, 0),
              (std::vector<uint32_t>{1000, 100, 90, 80, 70, 60, 50, 40, 30, 20}));
    // Every row moved down by one: the 10 fell out and "p20" took the last place.
    EXPECT_STREQ(table->Entry(0, 9).name, "p20");
}

TEST(AddHighScore, EleventhBestIsRefusedWithoutSavingAndEndsThePulse) {
    auto table = TableWith({100, 90, 80, 70, 60, 50, 40, 30, 20, 10});
    // Scores were added in falling order, so the last one, 10, sits in row 9 and is highlighted.
    EXPECT_EQ(table->PlacedRow(), 9);
    std::string before = ReadTextFile("scores.ini");
    // With the file gone, any save by the refused calls would bring it back. A missing file reads
    // as an empty string, and the check of before shows that there had been one.
    std::remove("scores.ini");
    // Even a tie with the last row is refused, because it would have to go below it.
    EXPECT_FALSE(table->AddHighScore(10, "Tie"));
    EXPECT_FALSE(table->AddHighScore(5, "Low"));
    EXPECT_EQ(table->PlacedRow(), 10);
    EXPECT_EQ(ReadTextFile("scores.ini"), "");
    EXPECT_NE(before, "");
}

TEST(AddHighScore, PlacesInTheCurrentListAndSaves) {
    CHighScores table;
    EXPECT_EQ(table.SelectScoreTable(2), 2);
    EXPECT_TRUE(table.AddHighScore(77, "Hard"));
    EXPECT_EQ(table.Entry(2, 0).score, 77u);
    EXPECT_EQ(table.Entry(0, 0).score, 0u);
    // A second object has only the file to read from, so the entry must have been saved by
    // AddHighScore itself.
    CHighScores reloaded;
    ASSERT_TRUE(reloaded.LoadHighScores());
    EXPECT_STREQ(reloaded.Entry(2, 0).name, "Hard");
    EXPECT_EQ(reloaded.Entry(2, 0).score, 77u);
}

TEST(AddHighScore, ShorterNamesKeepTheRemnantsOfLongerOnes) {
    CHighScores table;
    table.AddHighScore(10, "Alexandra");
    table.AddHighScore(20, "Bo");
    // Row 1 took "Alexandra" over the old empty row, row 0 has "Bo" over
    // "Alexandra": the bytes behind the terminator stay.
    EXPECT_STREQ(table.Entry(0, 0).name, "Bo");
    // Only the new name and its terminator are written: "Bo" and a zero byte replace "Ale", and
    // "xandra" stays behind. The comparison covers 10 bytes, including the old terminator.
    EXPECT_EQ(std::memcmp(table.Entry(0, 0).name, "Bo\0xandra", 10), 0);
    EXPECT_STREQ(table.Entry(0, 1).name, "Alexandra");
}

TEST(SelectScoreTable, OnlyListsZeroToNineAndOnlyAChangeEndsThePulse) {
    CHighScores table;
    table.AddHighScore(5, "A");
    // The argument is returned even when it is refused, so the result does not tell whether the
    // list changed; CurrentList does.
    EXPECT_EQ(table.SelectScoreTable(10), 10);
    EXPECT_EQ(table.SelectScoreTable(-1), -1);
    EXPECT_EQ(table.CurrentList(), 0);
    EXPECT_TRUE(table.IsHighlighted());
    table.SelectScoreTable(0);
    EXPECT_TRUE(table.IsHighlighted());
    table.SelectScoreTable(9);
    EXPECT_EQ(table.CurrentList(), 9);
    EXPECT_FALSE(table.IsHighlighted());
}

TEST(ClearHighScores, WritesAnAllZeroBlockWithChecksumZero) {
    auto table = TableWith({100, 50});
    table->ClearHighScores();
    EXPECT_FALSE(table->IsHighlighted());
    // 10 lists of 10 rows with 36 bytes each, 32 for the name and 4 for the score, are 3600 bytes
    // or 7200 hexadecimal digits. The checksum adds one byte, two digits.
    EXPECT_EQ(StoredData(), std::string(7200, '0') + "00");
    EXPECT_EQ(ReadTextFile("scores.ini").find("[HIGH SCORES]"), 0u);
    for (int list = 0; list < kScoreLists; ++list) {
        EXPECT_EQ(Scores(*table, list), std::vector<uint32_t>(10, 0));
    }
}

TEST(LoadHighScores, DamagedFilesGiveEmptyLists) {
    struct Case {
        const char* name;
        bool exists;
        std::string contents;
    } cases[] = {
        {"missing", false, ""},
        {"short", true, "[HIGH SCORES]\nData=0000\n"},
        {"checksum", true, "[HIGH SCORES]\nData=" + std::string(7200, '0') + "01\n"},
        {"letters", true, "[HIGH SCORES]\nData=" + std::string(7202, 'z') + "\n"},
        {"no section", true, "Data=" + std::string(7202, '0') + "\n"},
        {"binary", true, std::string("\x7f\xff[HIGH SCORES\n\x01\0Data=", 22)},
    };
    for (const Case& c : cases) {
        CHighScores table;
        // The old entry shows that a failed load also empties the table in memory. Adding it saves
        // a file, so the removals have to come after it.
        table.AddHighScore(99, "Old");
        std::remove("scores.ini");
        std::remove("scores.ini.bad");
        // The log is removed as well, so that the message found below belongs to this case.
        std::remove("app.log");
        if (c.exists) WriteTextFile("scores.ini", c.contents);
        EXPECT_FALSE(table.LoadHighScores()) << c.name;
        EXPECT_EQ(table.Entry(0, 0).score, 0u) << c.name;
        EXPECT_STREQ(table.Entry(0, 0).name, "") << c.name;
        // A damaged file is kept beside before the empty table replaces it.
        EXPECT_EQ(std::filesystem::exists("scores.ini.bad"), c.exists) << c.name;
        if (c.exists) {
            EXPECT_EQ(ReadTextFile("scores.ini.bad"), c.contents) << c.name;
            EXPECT_NE(
                ReadTextFile("app.log").find(" : Damaged 'scores.ini' kept as 'scores.ini.bad'\n"),
                std::string::npos)
                << c.name;
        }
    }
}

TEST(LoadHighScores, TheNewestDamagedFileIsKept) {
    CHighScores table;
    WriteTextFile("scores.ini", "[HIGH SCORES]\nData=01\n");
    table.LoadHighScores();
    table.SaveHighScores();
    WriteTextFile("scores.ini", "[HIGH SCORES]\nData=02\n");
    // The second damaged file replaces the first in "scores.ini.bad", so only one copy is kept.
    table.LoadHighScores();
    EXPECT_EQ(ReadTextFile("scores.ini.bad"), "[HIGH SCORES]\nData=02\n");
    table.SaveHighScores();
    EXPECT_TRUE(table.LoadHighScores()) << "the saved empty table reads back";
    // A successful load leaves the kept copy alone.
    EXPECT_EQ(ReadTextFile("scores.ini.bad"), "[HIGH SCORES]\nData=02\n");
}

TEST(LoadHighScores, FilesOfEarlierRunsReadBackByteForByte) {
    CHighScores table;
    table.AddHighScore(1234, "Alexandra");
    table.AddHighScore(99999, "Bo");
    table.SelectScoreTable(2);
    table.AddHighScore(7, "Hard one");
    std::string written = ReadTextFile("scores.ini");
    CHighScores reloaded;
    ASSERT_TRUE(reloaded.LoadHighScores());
    // Loading must keep the bytes behind the terminators too, since saving writes the name fields
    // whole; otherwise the text would differ.
    ASSERT_TRUE(reloaded.SaveHighScores());
    EXPECT_EQ(ReadTextFile("scores.ini"), written);
    // Row 0 of list 0 is "Bo" over "Alexandra", score 99999 = 0x1869F little-endian.
    std::string data = StoredData();
    // Nine bytes are 18 digits: 42 6F 00 is "Bo" with its terminator, and the rest is the
    // remaining "xandra".
    EXPECT_EQ(data.substr(0, 18), "426F0078616E647261");
    // The score follows the 32-byte name, so it starts at digit 64. 0x0001869F with its lowest
    // byte first is 9F 86 01 00.
    EXPECT_EQ(data.substr(64, 8), "9F860100");
}
