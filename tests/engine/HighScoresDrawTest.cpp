// The high-score screen's lists as they are drawn.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "engine/BitmapFont.h"
#include "engine/HighScores.h"
#include "engine/LangText.h"
#include "engine/MenuTestSupport.h"
#include "platform/Clock.h"

namespace {

uint32_t testClock = 0;
// The clock hook takes a plain function, so tests set the time through the variable above.
uint32_t TestClock() {
    return testClock;
}

constexpr float kTop = 0.29f;
constexpr float kSize = 0.036f;

// What was drawn on one row of the table, from the glyphs of the font.
struct Row {
    // The tint and level of a row are those of its last glyph; level stays -1 while nothing is
    // tinted.
    int glyphs = 0;
    bool tinted = false;
    int level = -1;  // the channel value of a tinted row
};

}  // namespace

class HighScoresDraw : public MenuScreenTest {
protected:
    void SetUp() override {
        MenuScreenTest::SetUp();
        Sexy::SetClockForTesting(TestClock);
        WriteTgaFile("font.tga", 160, 80);
        // SymbolList has to contain each character the tests draw, since rows are judged by
        // counting glyphs. It names every letter once, so "Points" takes its o from "Scor".
        WriteTextFile("language.ini",
                      "[ENGLISH]\nSymbolList=0123456789#NameScorAdPints\nScore=Points\n");
        SetLanguageName("ENGLISH");
        LoadFont("font.tga");
    }
    void TearDown() override {
        Sexy::SetClockForTesting(nullptr);
        MenuScreenTest::TearDown();
    }

    // Rows by number: -1 the header, 0..9 the table.
    std::map<int, Row> Draw(const CHighScores& table, int header) {
        graphics.Clear();
        table.DrawHighScores(kTop, kSize, 0.25f, 0.3f, 0.65f, header);
        std::map<int, Row> rows;
        for (const auto& call : graphics.Calls()) {
            // Only glyphs count; draws of other images are passed over.
            if (call.image != GraphicsEngine.Font().fontImage) continue;
            float y = (call.dest.mY + call.dest.mHeight * 0.5f) / 600.0f;
            // Rows are 0.036 * 1.25 = 0.045 of the height apart, with the header at kTop. A glyph
            // centred at 0.335 gives 1 - 1 = row 0. Rounding absorbs the pixel fractions lost in
            // drawing.
            int row = static_cast<int>(std::lround((y - kTop) / (kSize * 1.25f))) - 1;
            Row& r = rows[row];
            ++r.glyphs;
            r.tinted = call.colorize;
            if (call.colorize) {
                // The pulse uses one value for all four channels, so red alone can stand for the
                // level.
                EXPECT_EQ(call.color.mRed, call.color.mGreen);
                EXPECT_EQ(call.color.mRed, call.color.mBlue);
                EXPECT_EQ(call.color.mRed, call.color.mAlpha);
                r.level = call.color.mRed;
            }
        }
        return rows;
    }
};

TEST_F(HighScoresDraw, HeaderAndTenRowsOfNumberNameAndScore) {
    CHighScores table;
    table.AddHighScore(4200, "Ada");
    // Adding a score highlights its row, which would tint it here.
    table.ClearHighlight();
    std::map<int, Row> rows = Draw(table, 1);
    // "#", "Name" and "Points", the translation of "Score".
    EXPECT_EQ(rows[-1].glyphs, 1 + 4 + 6);
    EXPECT_EQ(rows[0].glyphs, 1 + 3 + 4);
    // An empty row: its number and the score 0, no name.
    for (int i = 1; i < 9; ++i) EXPECT_EQ(rows[i].glyphs, 2) << i;
    // The tenth row has a two-digit number, so "10" and "0" make three glyphs.
    EXPECT_EQ(rows[9].glyphs, 3);
    EXPECT_EQ(rows.size(), 11u);
    for (auto& [row, drawn] : rows) EXPECT_FALSE(drawn.tinted) << row;

    rows = Draw(table, 0);
    // count is used because rows[-1] would insert the row and spoil the size check below.
    EXPECT_EQ(rows.count(-1), 0u);
    EXPECT_EQ(rows.size(), 10u);
}

TEST_F(HighScoresDraw, PlayersNamedLikeAKeyShowItsTranslation) {
    CHighScores table;
    table.AddHighScore(7, "Score");
    // The stored name passes through the language table, so "Score" is drawn with the six letters
    // of "Points", between the row number and the score.
    EXPECT_EQ(Draw(table, 0)[0].glyphs, 1 + 6 + 1);
}

TEST_F(HighScoresDraw, ThePlacedRowPulsesUntilTheHighlightEnds) {
    CHighScores table;
    table.AddHighScore(300, "Ada");
    // The lower score is added last, so the highlight is on row 1 and not on the best row.
    table.AddHighScore(200, "Ad");
    struct Case {
        uint32_t milliseconds;
        int level;
    } cases[] = {
        {0, 191},     // (0 * 0.25 + 0.75) * 255
        {524, 255},   // sin(3 t) = 1 at t = pi / 6
        {1571, 127},  // sin(3 t) = -1 at t = pi / 2
    };
    for (const Case& c : cases) {
        testClock = c.milliseconds;
        std::map<int, Row> rows = Draw(table, 1);
        EXPECT_TRUE(rows[1].tinted);
        // The level is (sin(3t) * 0.25 + 0.75) * 255, between 127.5 and 255. The tolerance covers
        // whole milliseconds and the cut fraction.
        EXPECT_NEAR(rows[1].level, c.level, 1) << c.milliseconds;
        EXPECT_FALSE(rows[0].tinted);
        EXPECT_FALSE(rows[-1].tinted);
    }
    // Leaving the list ends the highlight, and coming back does not restore it.
    table.SelectScoreTable(1);
    table.SelectScoreTable(0);
    EXPECT_FALSE(Draw(table, 1)[1].tinted);
}
