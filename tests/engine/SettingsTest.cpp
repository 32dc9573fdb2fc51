// The settings of "config.ini" and the byte blocks of profile files.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "engine/Settings.h"
#include "support/TempFolder.h"

// Checks text settings, number settings and checksummed byte blocks by writing small files and
// reading them back through the calls under test. The readers report a missing or refused value by
// returning false, and several tests also pin what then happens to the caller's variable. The
// write tests go the other way and inspect the file itself or the log beside it. File names are
// relative to the current folder, and tests that expect a missing file or key need a folder
// without leftovers from another test.
TEST(ReadSetting, EmptyValueReadsAsMissingAndLeavesTargetsUntouched) {
    WriteTextFile("config.ini", "[GAMEPLAY]\nLives=\n");
    // Starts as "x" so the check below proves that a failed text read empties the buffer. The
    // number readers differ: on failure they leave the caller's 7 in place.
    char text[255] = "x";
    EXPECT_FALSE(ReadSetting("GAMEPLAY", "Lives", text));
    EXPECT_STREQ(text, "");
    float f = 7.0f;
    int i = 7;
    EXPECT_FALSE(ReadSettingFloat("GAMEPLAY", "Lives", &f));
    EXPECT_FALSE(ReadSettingInt("GAMEPLAY", "Lives", &i));
    EXPECT_EQ(f, 7.0f);
    EXPECT_EQ(i, 7);
}

TEST(ReadSetting, MissingFileSectionOrKeyIsFalse) {
    char text[255];
    // No config.ini has been written yet, so this read covers the missing file. The two after the
    // write cover a missing section and a missing key.
    EXPECT_FALSE(ReadSetting("GAMEPLAY", "Lives", text));
    WriteTextFile("config.ini", "[VIDEO]\nBrightness=0.5\n");
    EXPECT_FALSE(ReadSetting("GAMEPLAY", "Lives", text));
    EXPECT_FALSE(ReadSetting("VIDEO", "Gamma", text));
}

TEST(ReadSetting, NamesMatchWithoutCaseAndBlanksAroundValuesDrop) {
    WriteTextFile("config.ini", "[Gameplay]\r\n  lives  =   3 and more  \r\n");
    char text[255];
    ASSERT_TRUE(ReadSetting("GAMEPLAY", "Lives", text));
    EXPECT_STREQ(text, "3 and more");
}

TEST(ReadSetting, LongValueIsCutTo254Characters) {
    std::string value(300, 'v');
    WriteTextFile("config.ini", "[A]\nKey=" + value + "\n");
    // The 16 extra bytes are a guard zone filled with '#'. The 254 characters and their terminator
    // take indexes 0 to 254, so text[255] is the first byte an overrun would change.
    char text[255 + 16];
    std::memset(text, '#', sizeof text);
    ASSERT_TRUE(ReadSetting("A", "Key", text));
    EXPECT_EQ(std::string(text), value.substr(0, 254));
    EXPECT_EQ(text[255], '#') << "nothing is written past the cell";
}

// One stored text with the results that both number readers must make of it.
struct NumberCase {
    const char* text;
    int asInt;
    float asFloat;
};

class ReadSettingNumber : public testing::TestWithParam<NumberCase> {};

TEST_P(ReadSettingNumber, ConvertsLikeStrtod) {
    WriteTextFile("config.ini", std::string("[N]\nValue=") + GetParam().text + "\n");
    // 99 is no expected result in the table, so a reader that returned true without storing a
    // number would be caught.
    int i = 99;
    float f = 99.0f;
    ASSERT_TRUE(ReadSettingInt("N", "Value", &i));
    ASSERT_TRUE(ReadSettingFloat("N", "Value", &f));
    EXPECT_EQ(i, GetParam().asInt);
    EXPECT_FLOAT_EQ(f, GetParam().asFloat);
}

// The int reader drops the fraction toward zero: 2.99 gives 2 and -1.5 gives -1. Text with no
// leading number still counts as read and gives 0, and 1e12 is held at the largest int.
INSTANTIATE_TEST_SUITE_P(Values, ReadSettingNumber,
                         testing::Values(NumberCase{"2.99", 2, 2.99f}, NumberCase{"1.9", 1, 1.9f},
                                         NumberCase{"-1.5", -1, -1.5f},
                                         NumberCase{"letters", 0, 0.0f},
                                         NumberCase{"0.75abc", 0, 0.75f},
                                         NumberCase{"1e12", 2147483647, 1e12f}));

// A float setting that is no finite float keeps the caller's default, so no
// nan or infinity reaches the game; as an int it reads as the range allows.
TEST(ReadSettingFloat, ValuesThatAreNoFiniteFloatLeaveTheDefault) {
    // The lowest int is spelled -2147483647 - 1 because 2147483648 does not fit an int and the
    // minus sign is no part of the literal. 1e39 is finite as a double but beyond the largest
    // float, about 3.4e38, so only the float reader refuses it.
    const struct {
        const char* text;
        int asInt;
    } cases[] = {
        {"nan", 0},
        {"-nan", 0},
        {"NAN(12)", 0},
        {"inf", 2147483647},
        {"-Infinity", -2147483647 - 1},
        {"1e39", 2147483647},
        {"-1e300", -2147483647 - 1},
    };
    for (const auto& c : cases) {
        WriteTextFile("config.ini", std::string("[N]\nValue=") + c.text + "\n");
        float f = 0.75f;
        int i = 99;
        EXPECT_FALSE(ReadSettingFloat("N", "Value", &f)) << c.text;
        EXPECT_EQ(f, 0.75f) << c.text;
        EXPECT_TRUE(ReadSettingInt("N", "Value", &i)) << c.text;
        EXPECT_EQ(i, c.asInt) << c.text;
        // The quotes are part of the searched text, so the log line for '-nan' cannot pass for the
        // one for 'nan' although the log is searched as a whole.
        EXPECT_NE(ReadTextFile("app.log").find(std::string("Setting [N] Value='") + c.text +
                                               "' is no finite number: its default is kept\n"),
                  std::string::npos)
            << c.text;
    }
}

TEST(WriteSetting, CreatesFileSectionAndKeyAndKeepsOtherLines) {
    ASSERT_TRUE(WriteSetting("LANGUAGE", "Name", "ENGLISH"));
    ASSERT_TRUE(WriteSetting("OPTIONS", "btnFullScreen", "0"));
    // Different case must still find the section and key written first. A second entry added
    // beside the old one would leave ENGLISH in the file and fail the search below.
    ASSERT_TRUE(WriteSetting("language", "NAME", "GERMAN"));
    char text[255];
    ASSERT_TRUE(ReadSetting("LANGUAGE", "Name", text));
    EXPECT_STREQ(text, "GERMAN");
    ASSERT_TRUE(ReadSetting("OPTIONS", "btnFullScreen", text));
    EXPECT_STREQ(text, "0");
    std::string file = ReadTextFile("config.ini");
    EXPECT_EQ(file.find("ENGLISH"), std::string::npos);
    EXPECT_EQ(file.find("config.ini.new"), std::string::npos);
}

TEST(WriteSetting, AFailedSaveIsLogged) {
    std::filesystem::create_directory("config.ini");  // in the way of the file
    EXPECT_FALSE(WriteSetting("OPTIONS", "MusicVolume", "0.5"));
    unsigned char block[4] = {1, 2, 3, 4};
    std::filesystem::create_directory("scores.ini");
    EXPECT_FALSE(WriteSettingStruct("HIGH SCORES", "Data", block, sizeof block, "scores.ini"));
    std::string log = ReadTextFile("app.log");
    EXPECT_NE(log.find(" : Saving [OPTIONS] MusicVolume to 'config.ini' ... FAILED\n"),
              std::string::npos)
        << log;
    EXPECT_NE(log.find(" : Saving [HIGH SCORES] Data to 'scores.ini' ... FAILED\n"),
              std::string::npos)
        << log;
}

// The two values have equal length, so the file size never changes, and the writes can fall within
// one tick of the file time. A reader that noticed changes by size and time alone could return the
// previous value here.
TEST(WriteSetting, SameSizeWritesInQuickSuccessionAreAllSeen) {
    for (int i = 0; i < 20; ++i) {
        const char* value = i % 2 ? "1" : "0";
        ASSERT_TRUE(WriteSetting("OPTIONS", "btnFullScreen", value));
        char text[255];
        ASSERT_TRUE(ReadSetting("OPTIONS", "btnFullScreen", text));
        ASSERT_STREQ(text, value);
    }
}

TEST(WriteSetting, ChangeMadeByAnotherProgramIsSeen) {
    WriteTextFile("config.ini", "[A]\nKey=first\n");
    char text[255];
    // This first read matters: it gives a copy held in memory the chance to go stale before the
    // file is rewritten without WriteSetting.
    ASSERT_TRUE(ReadSetting("A", "Key", text));
    WriteTextFile("config.ini", "[A]\nKey=second, longer\n");
    ASSERT_TRUE(ReadSetting("A", "Key", text));
    EXPECT_STREQ(text, "second, longer");
}

namespace {

// Stored as raw bytes, so its layout is the file format: 8 bytes of name, then the int. Changing a
// field's size or order makes stored blocks unreadable.
struct Record {
    char name[8];
    int score;
};

// Cuts the raw text between "key=" and the end of its line, bypassing the reader under test. For
// "Data=01ABFFAB\n" at offset 0 the newline is at 13, so 13 - 0 - 4 - 1 = 8 characters are
// returned. The key must be present.
std::string StoredValue(const char* key) {
    std::string file = ReadTextFile("scores.ini");
    size_t start = file.find(std::string(key) + "=");
    size_t end = file.find('\n', start);
    return file.substr(start + std::strlen(key) + 1, end - start - std::strlen(key) - 1);
}

}  // namespace

TEST(SettingStruct, RoundTripsInTheHexFormWithItsChecksum) {
    unsigned char block[3] = {0x01, 0xAB, 0xFF};
    ASSERT_TRUE(WriteSettingStruct("HIGH SCORES", "Data", block, sizeof block, "scores.ini"));
    EXPECT_EQ(StoredValue("Data"), "01ABFFAB");  // (1 + 171 + 255) mod 256 = 0xAB
    unsigned char back[3] = {};
    ASSERT_TRUE(ReadSettingStruct("HIGH SCORES", "Data", back, sizeof back, "scores.ini"));
    EXPECT_EQ(0, std::memcmp(block, back, sizeof block));
}

TEST(SettingStruct, FileOfAnEarlierRunReadsBackUnchanged) {
    // The first 8 bytes are "Guest" and three zeros, the next 4 are the int 7 with its low byte
    // first, and 0F is the checksum: the letters add up to 520, plus 7 is 527, and 527 mod 256 is
    // 15.
    WriteTextFile("players.ini", "[PLAYERS]\r\nData=4775657374000000070000000F\r\n");
    Record r{};
    ASSERT_TRUE(ReadSettingStruct("PLAYERS", "Data", &r, sizeof r, "players.ini"));
    EXPECT_STREQ(r.name, "Guest");
    EXPECT_EQ(r.score, 7);
}

TEST(SettingStruct, DamagedValuesAreRefused) {
    // Three bytes need exactly 8 digits, two for each byte and two for the sum, so the 6 and 10
    // digit values cannot match the block.
    const char* damaged[] = {
        "01ABFF",      // cut by one byte
        "01ABFFAC",    // checksum digit altered
        "01ABFFAB00",  // one byte too many
        "01ABZZAB",    // not hexadecimal
        "",            // empty
    };
    for (const char* value : damaged) {
        WriteTextFile("scores.ini", std::string("[HIGH SCORES]\nData=") + value + "\n");
        unsigned char back[3];
        EXPECT_FALSE(ReadSettingStruct("HIGH SCORES", "Data", back, sizeof back, "scores.ini"))
            << value;
    }
    unsigned char back[3];
    EXPECT_FALSE(ReadSettingStruct("HIGH SCORES", "Data", back, sizeof back, "missing.ini"));
}
