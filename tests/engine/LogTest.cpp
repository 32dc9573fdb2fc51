// The entries of "app.log".
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

#include "engine/Log.h"
#include "support/TempFolder.h"

namespace {

// The line that LOG_STARS puts above and below the text, without its newline.
const std::string kStars(74, '*');

}  // namespace

TEST(WriteLog, FlagCombinationsWriteTheirParts) {
    struct Case {
        uint32_t flags;
        std::string pattern;
    };
    // Each pattern must match the whole log, so a stray character or a missing newline fails the
    // case. The time comes before the warning mark, and the stars enclose both.
    const Case cases[] = {
        {0, "text\n"},
        {LOG_TIME, "\\d\\d:\\d\\d:\\d\\d : text\n"},
        {LOG_TIME | LOG_WARNING, "\\d\\d:\\d\\d:\\d\\d : ===> Warning: text\n"},
        {LOG_WARNING, "===> Warning: text\n"},
        {LOG_NO_NEWLINE, "text"},
        {LOG_STARS, "\\*{74}\ntext\n\\*{74}\n"},
        {LOG_TIME | LOG_STARS, "\\*{74}\n\\d\\d:\\d\\d:\\d\\d : text\n\\*{74}\n"},
    };
    for (const Case& c : cases) {
        // An empty text without a newline leaves an empty file, so the log then holds the entry of
        // this case alone.
        WriteLog("", LOG_NEW_FILE | LOG_NO_NEWLINE);
        WriteLog("text", c.flags);
        std::string log = ReadTextFile("app.log");
        EXPECT_TRUE(std::regex_match(log, std::regex(c.pattern)))
            << "flags " << c.flags << " wrote [" << log << "]";
    }
}

TEST(WriteLog, NewFileEmptiesEarlierRunsAndAppendsAfterwards) {
    WriteTextFile("app.log", "old run\n");
    WriteLog("*** SESSION STARTED ***", LOG_NEW_FILE | LOG_TIME | LOG_STARS);
    WriteLog("next", 0);
    std::string log = ReadTextFile("app.log");
    EXPECT_EQ(log.find("old run"), std::string::npos);
    // 74 stars and the newline make 75 characters, so the file starts with the stars and not with
    // the time.
    EXPECT_EQ(log.substr(0, 75), kStars + "\n");
    // The search starts at " : " because the digits of the time before it vary.
    EXPECT_NE(log.find(" : *** SESSION STARTED ***\n" + kStars + "\nnext\n"), std::string::npos);
}

TEST(WriteLog, StaysInTheFolderOfTheFirstEntry) {
    WriteLog("first", LOG_NEW_FILE);
    std::filesystem::path start = std::filesystem::current_path();
    std::filesystem::create_directory("elsewhere");
    std::filesystem::current_path("elsewhere");
    WriteLog("second", 0);
    // ReadTextFile gets a relative name, so the test must return to the starting folder before it
    // reads the log.
    std::filesystem::current_path(start);
    EXPECT_EQ(ReadTextFile("app.log"), "first\nsecond\n");
    EXPECT_FALSE(std::filesystem::exists("elsewhere/app.log"));
}

TEST(WriteLog, UnwritableLogIsSwallowedSilently) {
    std::filesystem::create_directory("app.log");  // a folder where the file should be
    WriteLog("lost", LOG_TIME);
    EXPECT_TRUE(std::filesystem::is_directory("app.log"));
}
