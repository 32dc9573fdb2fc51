// The bitmap font: its grid and widths from the language file, and texts drawn with it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/BitmapFont.h"
#include "engine/GraphicsEngine.h"
#include "engine/LangText.h"
#include "platform/Image.h"
#include "platform/SexyAppBase.h"
#include "support/HeadlessApp.h"
#include "support/RecordingGraphics.h"
#include "support/TempFolder.h"
#include "support/TestImages.h"

namespace {

using Sexy::RecordingGraphics;
using Sexy::Rect;

// 52 symbols on the 16 by 8 grid: A..P in row 0, Q..Z and a..f in row 1,
// g..v in row 2, w..z in row 3.
const char kSymbols[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

// Checks the font by writing a language file and images, loading the font and comparing the draws
// that a recording Graphics receives. The fixture starts a headless application, puts the recorder
// in place of the window's graphics and writes the images; each test then writes its language file
// before calling LoadFont, which reads it. Layout tests look at source and destination rectangles,
// while loading tests read the symbol widths, the grid size and app.log directly. Tests that draw
// several texts clear the recorder in between, because Calls() keeps growing.
std::string FullRow() {
    std::string row;
    for (int i = 0; i < 16; ++i) row += i ? ",16" : "16";
    return row;
}

// A language with a 256 by 128 font image: cells of 16 by 16 pixels, so in
// an 800 by 600 window one cell is 0.02 by 0.02667 of the window and a text
// of height 0.08 has cells 0.06 wide.
class BitmapFontTest : public testing::Test {
protected:
    void SetUp() override {
        StartHeadless(mApp);
        SetGraphics(mApp.mHWnd, &mRecorder);
        SetLanguageName("ENGLISH");
        // The images must exist before a test loads them. The tests ask for them with backslashes,
        // as the game does, and the files are found under these forward-slash names.
        ASSERT_TRUE(test_images::WritePng("English/font_all.png", 256, 128, 0xFFFFFFFF));
        ASSERT_TRUE(test_images::WritePng("English/font_stat.png", 128, 64, 0xFFFFFFFF));
        ASSERT_TRUE(test_images::WritePng("Graphics/logo.png", 100, 50, 0xFFFF0000));
    }
    void TearDown() override {
        // The recorder is a member that dies with the fixture, so it is detached here before its
        // destructor runs.
        SetGraphics(0, nullptr);
        DeleteAllTexturesMIPMAP();
    }

    // Every symbol a full cell wide, except as the first row says.
    void WriteLanguage(const std::string& extraLines, const std::string& firstRow = FullRow()) {
        // Writes width lines for four rows, or 64 cells, which covers the 52 symbols. A different
        // firstRow changes only the symbols A to P.
        WriteTextFile("language.ini", std::string("[ENGLISH]\nSymbolList=") + kSymbols +
                                          "\nLine01_Width=" + firstRow + "\nLine02_Width=" +
                                          FullRow() + "\nLine03_Width=" + FullRow() +
                                          "\nLine04_Width=" + FullRow() + "\n" + extraLines);
    }
    void LoadDefaultFont(const std::string& extraLines = "",
                         const std::string& firstRow = FullRow()) {
        WriteLanguage(extraLines, firstRow);
        LoadFont("English\\font_all.png");
        // A failed ASSERT in a helper leaves only the helper; the calling test goes on.
        ASSERT_NE(GetFontImage(), nullptr);
    }

    const std::vector<RecordingGraphics::Call>& Calls() const { return mRecorder.Calls(); }
    // Window-relative centre x of a recorded stretched draw.
    static float CentreX(const RecordingGraphics::Call& call) {
        // Destinations are whole pixels, so the result is close rather than exact: a 48 pixel
        // glyph starting at 199 gives (199 + 24 + 0.5) / 800 = 0.279 for an ideal centre of 0.28.
        return (call.dest.mX + call.dest.mWidth * 0.5f + 0.5f) / 800.0f;
    }
    static float Width(char symbol) {
        // The width is a share of a cell, 1.0 being a full one. The symbol must be in the list, as
        // SymbolIndex gives -1 for others and that would index before the array.
        return GraphicsEngine.Font().symbolWidths[SymbolIndex(symbol)];
    }

    Sexy::SexyAppBase mApp;
    RecordingGraphics mRecorder;
};

// The source rectangle of the glyph in column, row of the 256 by 128 image.
Rect GlyphSource(int column, int row) {
    // The source leaves out the cell's top and bottom pixel rows and its right column. Column 2,
    // row 1 starts at (32, 16) as a cell and gives Rect(32, 17, 15, 14).
    return Rect(column * 16, row * 16 + 1, 15, 14);
}

// Tolerance for comparing centres, one pixel of the 800 pixel window.
constexpr float kPixel = 1.0f / 800.0f;

}  // namespace

// A key missing from the language file serves as the text itself, while txtHello is replaced by
// "Hi" before the symbols are looked up.
TEST_F(BitmapFontTest, UntranslatedKeyIsDrawnAsItsOwnCharacters) {
    LoadDefaultFont("txtHello=Hi\n");
    EXPECT_EQ(DrawFontText(0.1f, 0.5f, 0.08f, kNoTint, 0, "Score"), 0);
    ASSERT_EQ(Calls().size(), 5u);
    // Positions in kSymbols divided by 16 give row and column: S is 18, so row 1, column 2; o is
    // 40, so row 2, column 8.
    const Rect expected[] = {GlyphSource(2, 1), GlyphSource(12, 1), GlyphSource(8, 2),
                             GlyphSource(11, 2), GlyphSource(14, 1)};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(Calls()[i].name, "DrawImageStretched");
        EXPECT_EQ(Calls()[i].image, GetFontImage());
        EXPECT_EQ(Calls()[i].src, expected[i]) << i << ": " << Calls()[i].Describe();
        // Height 0.08 of 600 pixels is 48, and the square cells make the width the same.
        EXPECT_EQ(Calls()[i].dest.mWidth, 48) << "a full cell at the text's height";
        EXPECT_EQ(Calls()[i].dest.mHeight, 48);
    }

    mRecorder.Clear();
    DrawFontText(0.1f, 0.5f, 0.08f, kNoTint, 0, "txtHello");
    ASSERT_EQ(Calls().size(), 2u);
    EXPECT_EQ(Calls()[0].src, GlyphSource(7, 0));
    EXPECT_EQ(Calls()[1].src, GlyphSource(2, 2));
}

TEST_F(BitmapFontTest, GridPositionAndWidthOfTheEighteenthSymbol) {
    WriteTextFile("language.ini",
                  std::string("[ENGLISH]\nSymbolList=") + kSymbols + "\nLine02_Width=16,4\n");
    LoadFont("English\\font_all.png");
    // R is the 18th symbol, index 17 = 1 * 16 + 1, so its width is the second entry of
    // Line02_Width: 4 / 16 = 0.25.
    EXPECT_EQ(SymbolIndex('R'), 17);
    EXPECT_FLOAT_EQ(GraphicsEngine.Font().symbolWidths[16], 1.0f);
    EXPECT_FLOAT_EQ(GraphicsEngine.Font().symbolWidths[17], 0.25f);
    // The row lists only two widths, so the cells after them stay at zero.
    EXPECT_FLOAT_EQ(GraphicsEngine.Font().symbolWidths[18], 0.0f);
    EXPECT_FLOAT_EQ(GraphicsEngine.Font().symbolWidths[0], 0.0f) << "no Line01_Width";

    DrawFontText(0.5f, 0.5f, 0.08f, kNoTint, 0, "R");
    ASSERT_EQ(Calls().size(), 1u);
    EXPECT_EQ(Calls()[0].src, GlyphSource(1, 1));
    // Its advance is a quarter cell: the glyph centre lies an eighth of a cell
    // right of x.
    EXPECT_NEAR(CentreX(Calls()[0]), 0.5f + 0.06f * 0.25f / 2, kPixel);
}

TEST_F(BitmapFontTest, LayoutByAdvancesForEachAlignment) {
    // Sixteenths of a cell: 16 makes A a full cell and 8 makes B half a cell.
    LoadDefaultFont("", "16,8");
    ASSERT_FLOAT_EQ(Width('A'), 1.0f);
    ASSERT_FLOAT_EQ(Width('B'), 0.5f);
    struct Case {
        const char* text;
        float x;
        int flags;
        std::vector<float> centres;
    };
    // A advances 0.06, B 0.03, a blank (not a symbol) 0.03.
    const Case cases[] = {
        {"AB", 0.25f, 0, {0.28f, 0.325f}},
        {"AB", 0.5f, 1, {0.485f, 0.53f}},   // total 0.09 centred on x
        {"AB", 0.5f, 2, {0.44f, 0.485f}},   // ends at x
        {"AB", 0.5f, 3, {0.44f, 0.485f}},   // right alignment wins
        {"A B", 0.25f, 0, {0.28f, 0.34f}},  // the blank takes half a cell
        {" B", 0.25f, 0, {0.31f}},
        {"AB", 0.5f, 0x20, {0.53f, 0.575f}},  // other bits are ignored
    };
    // Each glyph is centred in its own advance. For "AB" at 0.25, A is centred at 0.25 + 0.03 =
    // 0.28 and B at 0.25 + 0.06 + 0.015 = 0.325. Centring at 0.5 moves the start back by half of
    // 0.09, to 0.455, and right alignment moves it back by all of it, to 0.41.
    for (const Case& c : cases) {
        mRecorder.Clear();
        DrawFontText(c.x, 0.5f, 0.08f, kNoTint, c.flags, c.text);
        ASSERT_EQ(Calls().size(), c.centres.size()) << c.text;
        for (size_t i = 0; i < c.centres.size(); ++i) {
            EXPECT_NEAR(CentreX(Calls()[i]), c.centres[i], kPixel)
                << "'" << c.text << "' flags " << c.flags << " glyph " << i;
        }
    }
}

TEST_F(BitmapFontTest, TextOfUnknownCharactersDrawsNothing) {
    LoadDefaultFont();
    // Unknown characters aren't an error: the call still returns 0, as it does for a drawn text.
    EXPECT_EQ(DrawFontText(0.5f, 0.5f, 0.08f, kNoTint, 1, "  #%- "), 0);
    EXPECT_TRUE(Calls().empty());
}

TEST_F(BitmapFontTest, TintAndNativeSizeArePassedToTheGlyphs) {
    LoadDefaultFont();
    // Flag 0x10 asks for the image's own size, which switches the glyph call from
    // DrawImageStretched to DrawImagePart. The tint is read as 0xRRGGBB, so 0x00FF0000 arrives as
    // pure red.
    DrawFontText(0.5f, 0.5f, 0.08f, 0x00FF0000, 0x10, "A");
    ASSERT_EQ(Calls().size(), 1u);
    EXPECT_EQ(Calls()[0].name, "DrawImagePart");
    EXPECT_EQ(Calls()[0].src, GlyphSource(0, 0));
    EXPECT_TRUE(Calls()[0].colorize);
    EXPECT_EQ(Calls()[0].color, Sexy::ColorRGBA::FromRGB(255, 0, 0));
}

TEST_F(BitmapFontTest, ImageTextsAreDrawnAsTheImage) {
    LoadDefaultFont("txtLogo=Graphics\\logo.png\n");
    struct Case {
        int flags;
        Rect dest;
    };
    // The logo at height 0.1 (60 pixels) is 120 pixels wide.
    const Case cases[] = {
        {0, Rect(399, 269, 120, 60)},     // left edge at x
        {1, Rect(339, 269, 120, 60)},     // centred
        {2, Rect(279, 269, 120, 60)},     // right edge at x
        {0x10, Rect(399, 274, 100, 50)},  // its own size
    };
    // The point (0.5, 0.5) is pixel (400, 300), and the expected rectangles start one pixel left
    // of and above the exact position: 400 - 60 - 1 = 339 when centred, 300 - 30 - 1 = 269 from
    // the top. At its own size the logo is 50 high, so its top is 300 - 25 - 1 = 274. Unlike
    // glyphs, an image text uses the stretched call even with 0x10.
    for (const Case& c : cases) {
        mRecorder.Clear();
        EXPECT_EQ(DrawFontText(0.5f, 0.5f, 0.1f, kNoTint, c.flags, "txtLogo"), 0);
        ASSERT_EQ(Calls().size(), 1u) << c.flags;
        EXPECT_EQ(Calls()[0].name, "DrawImageStretched");
        EXPECT_EQ(Calls()[0].image, GetTexture("Graphics\\logo.png"));
        EXPECT_EQ(Calls()[0].dest, c.dest) << c.flags << ": " << Calls()[0].Describe();
        EXPECT_EQ(Calls()[0].drawMode, 0);
    }
}

TEST_F(BitmapFontTest, AnImageNameAnywhereInTheTextMakesItAnImageText) {
    LoadDefaultFont();
    test_images::WriteTga("Graphics/mark.tga", 4, 4, 0xFF0000FF);
    // This name isn't a key of the language file, so the text itself names the image.
    DrawFontText(0.5f, 0.5f, 0.1f, kNoTint, 0, "Graphics\\mark.tga");
    ASSERT_EQ(Calls().size(), 1u);
    EXPECT_EQ(Calls()[0].image, GetTexture("Graphics\\mark.tga"));

    mRecorder.Clear();
    // ".png" in the middle is enough to choose the image path. Once chosen, a failed load doesn't
    // fall back to glyphs; it only leaves the two log lines checked below.
    DrawFontText(0.5f, 0.5f, 0.1f, kNoTint, 0, "abc.pngdef");
    EXPECT_TRUE(Calls().empty()) << "neither glyphs nor an image";
    std::string log = ReadTextFile("app.log");
    EXPECT_NE(log.find("Loading image: 'abc.pngdef' ... FAILED"), std::string::npos);
    EXPECT_NE(log.find("DrawSprite(): pTexture == NULL"), std::string::npos);

    // The test is made with letter case: ".PNG" is drawn as symbols.
    mRecorder.Clear();
    DrawFontText(0.5f, 0.5f, 0.1f, kNoTint, 0, "aPNG");
    EXPECT_EQ(Calls().size(), 4u);
}

TEST_F(BitmapFontTest, WithoutAFontImageOnlyImageTextsAreDrawn) {
    WriteLanguage("txtLogo=Graphics\\logo.png\n");
    LoadFont("English\\missing.png");
    EXPECT_EQ(GetFontImage(), nullptr);
    // Glyphs are cut from the font image, so "Score" has no source, whereas txtLogo brings its own
    // texture and is drawn all the same.
    DrawFontText(0.5f, 0.5f, 0.1f, kNoTint, 0, "Score");
    EXPECT_TRUE(Calls().empty());
    DrawFontText(0.5f, 0.5f, 0.1f, kNoTint, 0, "txtLogo");
    EXPECT_EQ(Calls().size(), 1u);
}

TEST_F(BitmapFontTest, BadWidthLogsOnceAndEndsItsRow) {
    WriteTextFile("language.ini", std::string("[ENGLISH]\nSymbolList=") + kSymbols +
                                      "\nLine01_Width=16,8,abc,4\nLine02_Width= 12, 4\n");
    LoadFont("English\\font_all.png");
    const float* widths = GraphicsEngine.Font().symbolWidths;
    EXPECT_FLOAT_EQ(widths[0], 1.0f);
    EXPECT_FLOAT_EQ(widths[1], 0.5f);
    // "abc" ends the row, so the valid 4 after it is dropped too and index 3 stays zero.
    EXPECT_FLOAT_EQ(widths[2], 0.0f);
    EXPECT_FLOAT_EQ(widths[3], 0.0f);
    // Blanks before a number are accepted: " 12, 4" gives 12 / 16 and 4 / 16.
    EXPECT_FLOAT_EQ(widths[16], 0.75f) << "the next row is read";
    EXPECT_FLOAT_EQ(widths[17], 0.25f);
    std::string log = ReadTextFile("app.log");
    const std::string line = " : Can't load symbol width from 'language.ini'\n";
    size_t first = log.find(line);
    EXPECT_NE(first, std::string::npos) << log;
    // Searching on from just after the first hit proves that the bad row was logged exactly once.
    EXPECT_EQ(log.find(line, first + 1), std::string::npos) << log;
    // The widths count as loaded even though one row ended early.
    EXPECT_EQ(GraphicsEngine.Font().widthsLoaded, 1);
}

TEST_F(BitmapFontTest, AnEmptyWidthEndsItsRowInsteadOfShiftingTheRest) {
    WriteTextFile("language.ini", std::string("[ENGLISH]\nSymbolList=") + kSymbols +
                                      "\nLine01_Width=16,,8,4\nLine02_Width=12,4,\n"
                                      "Line03_Width=\n");
    LoadFont("English\\font_all.png");
    const float* widths = GraphicsEngine.Font().symbolWidths;
    // Given in sixteenths. If the empty entry were skipped instead, 8 and 4 would slide to indexes
    // 1 and 2 and give the wrong symbols their widths.
    const float expected[] = {16, 0, 0, 0};
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(widths[i], expected[i] / 16) << i;
    EXPECT_FLOAT_EQ(widths[16], 0.75f);
    EXPECT_FLOAT_EQ(widths[17], 0.25f);
    EXPECT_FLOAT_EQ(widths[18], 0.0f);
    std::string log = ReadTextFile("app.log");
    const std::string line = " : Can't load symbol width from 'language.ini'\n";
    size_t first = log.find(line);
    size_t second = log.find(line, first + 1);
    // The comma at the end of "12,4," counts as an empty third width, so row 2 logs as well,
    // though both its numbers are kept.
    EXPECT_NE(second, std::string::npos) << "rows 1 and 2 end early: " << log;
    EXPECT_EQ(log.find(line, second + 1), std::string::npos) << "an empty row has no widths";
}

TEST_F(BitmapFontTest, WidthsBeyondTheRowAndRowsBeyondTheGridAreIgnored) {
    WriteTextFile("language.ini", std::string("[ENGLISH]\nSymbolList=") + kSymbols +
                                      "\nSYMBOLS_IN_ROW=4\nSYMBOLS_IN_COL=2\n"
                                      "Line01_Width=1,2,3,4,5,6\nLine02_Width=7\n"
                                      "Line03_Width=9,9\n");
    LoadFont("English\\font_all.png");
    EXPECT_EQ(SYMBOLS_IN_ROW, 4);
    EXPECT_EQ(SYMBOLS_IN_COL, 2);
    const float* widths = GraphicsEngine.Font().symbolWidths;
    // With four symbols in a row, the 5 and 6 of Line01_Width are dropped and Line02_Width starts
    // at index 4. Line03_Width lies beyond the two rows. The widths are still divided by 16, not
    // by the new row length.
    const float expected[] = {1, 2, 3, 4, 7, 0, 0, 0, 0, 0};
    for (int i = 0; i < 10; ++i) EXPECT_FLOAT_EQ(widths[i], expected[i] / 16) << i;
}

TEST_F(BitmapFontTest, GridKeysAreTakenOnlyWhenBothAreUsable) {
    struct Case {
        const char* keys;
        int row, col;
    };
    const Case cases[] = {
        {"SYMBOLS_IN_ROW=10\n", 16, 8},
        {"SYMBOLS_IN_ROW=10\nSYMBOLS_IN_COL=x\n", 16, 8},
        {"SYMBOLS_IN_ROW=8\nSYMBOLS_IN_COL=4\n", 8, 4},
        {"SYMBOLS_IN_ROW=16\nSYMBOLS_IN_COL=16\n", 16, 8},  // more cells than widths
        {"SYMBOLS_IN_ROW=0\nSYMBOLS_IN_COL=8\n\n", 16, 8},
    };
    for (const Case& c : cases) {
        // The grid size is global and outlives a case. Without the reset, the 8 by 4 of the third
        // case could pass into the later ones, which expect 16 by 8.
        SYMBOLS_IN_ROW = 16;
        SYMBOLS_IN_COL = 8;
        WriteTextFile("language.ini", std::string("[ENGLISH]\nSymbolList=AB\n") + c.keys);
        LoadFont("English\\font_all.png");
        EXPECT_EQ(SYMBOLS_IN_ROW, c.row) << c.keys;
        EXPECT_EQ(SYMBOLS_IN_COL, c.col) << c.keys;
    }
}

TEST_F(BitmapFontTest, LaterLoadsChangeImageAndListButKeepTheWidths) {
    LoadDefaultFont("", "16,8");
    Sexy::Image* all = GetFontImage();
    WriteTextFile("language.ini", "[ENGLISH]\nSymbolList=BA\nLine01_Width=2,2\n");
    LoadFont("English\\font_stat.png");
    EXPECT_NE(GetFontImage(), all);
    EXPECT_EQ(GetFontImage(), GetTexture("English\\font_stat.png"));
    // The new list "BA" is in force, so A moves to index 1.
    EXPECT_EQ(SymbolIndex('A'), 1);
    // Widths belong to positions, not to symbols. Reading the new line would give 2 / 16 = 0.125
    // here; instead the first load's 1.0 and 0.5 remain, and A now has the width that B had.
    EXPECT_FLOAT_EQ(GraphicsEngine.Font().symbolWidths[0], 1.0f);
    EXPECT_FLOAT_EQ(GraphicsEngine.Font().symbolWidths[1], 0.5f);
}

TEST_F(BitmapFontTest, SymbolIndexIsTheFirstPosition) {
    // The literal is split because a hex escape takes in all hex digits that follow, and "\xE9A"
    // would be read as one character. The list is A, B, the byte E9 and A again.
    WriteTextFile("language.ini",
                  "[ENGLISH]\nSymbolList=AB\xE9"
                  "A\n");
    LoadFont("English\\font_all.png");
    EXPECT_EQ(SymbolIndex('A'), 0);
    EXPECT_EQ(SymbolIndex('B'), 1);
    EXPECT_EQ(SymbolIndex('\xE9'), 2);
    EXPECT_EQ(SymbolIndex('#'), -1);
    // The terminator isn't a symbol; a plain strchr would find it at the end of the list.
    EXPECT_EQ(SymbolIndex('\0'), -1);
}

TEST_F(BitmapFontTest, OverlongTextIsCutToACell) {
    LoadDefaultFont();
    std::string key(600, 'A');
    DrawFontText(0.0f, 0.5f, 0.01f, kNoTint, 0x10, key.c_str());
    // Each character is a known symbol and gives one draw, so the number of calls shows how much
    // of the 600 character text was kept.
    EXPECT_EQ(Calls().size(), 254u);
}

TEST_F(BitmapFontTest, DeletingTheTexturesTakesTheFontImageAlong) {
    LoadDefaultFont();
    DeleteAllTexturesMIPMAP();
    // The font refers to a texture that is now gone, so its pointer must be cleared with it, or
    // the next text would draw from a deleted image.
    EXPECT_EQ(GetFontImage(), nullptr);
    DrawFontText(0.5f, 0.5f, 0.08f, kNoTint, 0, "Score");
    EXPECT_TRUE(Calls().empty());
}
