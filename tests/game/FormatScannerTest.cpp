// The scanner's rules for the level files' lines: blanks, words, numbers,
// literal characters and where the reading stops.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "game/FormatScanner.h"

namespace {

struct PointCase {
    const char* text;
    int fields;
    float x;
    float y;
};

// "(%f, %f)": the blank after the comma matches any run of blanks, none
// included; a blank before the comma or the parenthesis is a mismatch.
const PointCase kPointCases[] = {
    {"(3, 20)", 2, 3.0f, 20.0f},
    {"(3,20)", 2, 3.0f, 20.0f},
    {"(3,     20)", 2, 3.0f, 20.0f},
    {"( 3, 20)", 2, 3.0f, 20.0f},
    {"(\t3,\t20)", 2, 3.0f, 20.0f},
    {"(3 , 20)", 1, 3.0f, -1.0f},
    {"(3, 20 )", 2, 3.0f, 20.0f},
    {" (3, 20)", 0, -1.0f, -1.0f},
    {"(-0.5, +2.25)", 2, -0.5f, 2.25f},
    {"(.5, 5.)", 2, 0.5f, 5.0f},
    {"(1e1, 2E-1)", 2, 10.0f, 0.2f},
    {"(1e, 2)", 1, 1.0f, -1.0f},
    {"(x, 2)", 0, -1.0f, -1.0f},
    {"(., 2)", 0, -1.0f, -1.0f},
    {"(-, 2)", 0, -1.0f, -1.0f},
    {"(3", 1, 3.0f, -1.0f},
    {"(3,", 1, 3.0f, -1.0f},
    {"", 0, -1.0f, -1.0f},
    {"(3;20)", 1, 3.0f, -1.0f},
};

TEST(FormatScannerTest, PointsFollowTheBlankAndLiteralRules) {
    for (const PointCase& c : kPointCases) {
        float x = -1.0f, y = -1.0f;
        EXPECT_EQ(CFormatScanner::Scan(c.text, "(%f, %f)", &x, &y), c.fields) << c.text;
        EXPECT_FLOAT_EQ(x, c.x) << c.text;
        EXPECT_FLOAT_EQ(y, c.y) << c.text;
    }
}

// A space in the format also matches nothing, so ")" may follow the number
// only when the format's ")" follows "%f" directly.
TEST(FormatScannerTest, TheLiteralAfterANumberMustFollowItDirectly) {
    float time = 0.0f;
    EXPECT_EQ(CFormatScanner::Scan("DefaultTime (90)", "DefaultTime (%f)", &time), 1);
    EXPECT_FLOAT_EQ(time, 90.0f);
    EXPECT_EQ(CFormatScanner::Scan("DefaultTime(75.5)", "DefaultTime (%f)", &time), 1);
    EXPECT_FLOAT_EQ(time, 75.5f);
    // The field was read before ")" failed: it counts.
    EXPECT_EQ(CFormatScanner::Scan("DefaultTime (60 )", "DefaultTime (%f)", &time), 1);
    EXPECT_FLOAT_EQ(time, 60.0f);
    time = 0.0f;
    EXPECT_EQ(CFormatScanner::Scan("DefaultTime (x)", "DefaultTime (%f)", &time), 0);
    EXPECT_EQ(CFormatScanner::Scan("Defaulttime (5)", "DefaultTime (%f)", &time), 0);
    EXPECT_FLOAT_EQ(time, 0.0f);
}

TEST(FormatScannerTest, WordsAreRunsOfNonBlanksOfAnyLength) {
    std::string first, second;
    EXPECT_EQ(CFormatScanner::Scan("  Brick\t(1,2)  ", "%s%s", &first, &second), 2);
    EXPECT_EQ(first, "Brick");
    EXPECT_EQ(second, "(1,2)");

    std::string longWord(1000, 'w');
    std::string word;
    EXPECT_EQ(CFormatScanner::Scan(longWord, "%s", &word), 1);
    EXPECT_EQ(word, longWord);

    // Only blanks left: the word is not read and keeps its value.
    word = "kept";
    EXPECT_EQ(CFormatScanner::Scan("   ", "%s", &word), 0);
    EXPECT_EQ(word, "kept");
    // A word takes what a number would have stopped at.
    EXPECT_EQ(CFormatScanner::Scan("12,5)x", "%s", &word), 1);
    EXPECT_EQ(word, "12,5)x");
}

TEST(FormatScannerTest, TheFieldCountStopsAtTheFirstMismatch) {
    std::string kind, suffix;
    float speed = 0.0f;
    int32_t hits = 0;
    EXPECT_EQ(CFormatScanner::Scan("Robots 1 0.1 2", "%s %s %f %d", &kind, &suffix, &speed, &hits),
              4);
    EXPECT_EQ(kind, "Robots");
    EXPECT_EQ(suffix, "1");
    EXPECT_FLOAT_EQ(speed, 0.1f);
    EXPECT_EQ(hits, 2);
    hits = -7;
    EXPECT_EQ(CFormatScanner::Scan("Robots 1 0.1 x2", "%s %s %f %d", &kind, &suffix, &speed, &hits),
              3);
    EXPECT_EQ(hits, -7);
    // A literal that does not match ends the reading though fields follow.
    EXPECT_EQ(CFormatScanner::Scan("A-B", "%s+%s", &kind, &suffix), 1);
    EXPECT_EQ(kind, "A-B");
}

// An integer stops at the first character that is no digit.
TEST(FormatScannerTest, IntegersReadDigitsOnlyAndSaturate) {
    int32_t value = 0;
    std::string rest;
    EXPECT_EQ(CFormatScanner::Scan("LEVEL (12)", "LEVEL (%d)", &value), 1);
    EXPECT_EQ(value, 12);
    EXPECT_EQ(CFormatScanner::Scan("LEVEL(-3)", "LEVEL (%d)", &value), 1);
    EXPECT_EQ(value, -3);
    EXPECT_EQ(CFormatScanner::Scan("2.5", "%d%s", &value, &rest), 2);
    EXPECT_EQ(value, 2);
    EXPECT_EQ(rest, ".5");
    EXPECT_EQ(CFormatScanner::Scan("99999999999999999999", "%d", &value), 1);
    EXPECT_EQ(value, std::numeric_limits<int32_t>::max());
    EXPECT_EQ(CFormatScanner::Scan("-99999999999999999999", "%d", &value), 1);
    EXPECT_EQ(value, std::numeric_limits<int32_t>::min());
    EXPECT_EQ(CFormatScanner::Scan("+", "%d", &value), 0);
}

TEST(FormatScannerTest, NumbersOutOfRangeReadAsTheirLimits) {
    float value = 0.0f;
    EXPECT_EQ(CFormatScanner::Scan("1e999", "%f", &value), 1);
    EXPECT_TRUE(std::isinf(value));
    EXPECT_EQ(CFormatScanner::Scan("1e-999", "%f", &value), 1);
    EXPECT_FLOAT_EQ(value, 0.0f);
    // Only plain decimals: no names of infinity and no hexadecimal numbers.
    std::string rest;
    EXPECT_EQ(CFormatScanner::Scan("inf", "%f", &value), 0);
    EXPECT_EQ(CFormatScanner::Scan("0x10", "%f%s", &value, &rest), 2);
    EXPECT_FLOAT_EQ(value, 0.0f);
    EXPECT_EQ(rest, "x10");
}

// A field of the wrong type, or a conversion without a field, ends the reading
// instead of writing anywhere.
TEST(FormatScannerTest, MissingOrMismatchedFieldsStopTheReading) {
    float value = 0.0f;
    int32_t number = 0;
    EXPECT_EQ(CFormatScanner::Scan("1 2", "%f %f", &value), 1);
    EXPECT_EQ(CFormatScanner::Scan("1", "%d", &value), 0);
    EXPECT_EQ(CFormatScanner::Scan("1", "%q", &number), 0);
    EXPECT_EQ(CFormatScanner::Scan("50%", "%d%%", &number), 1);
    EXPECT_EQ(number, 50);
    EXPECT_EQ(CFormatScanner::Scan("D:0.5", "D:%f", &value), 1);
    EXPECT_FLOAT_EQ(value, 0.5f);
}

}  // namespace
