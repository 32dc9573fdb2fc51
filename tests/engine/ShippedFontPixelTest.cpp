// The shipped font art as the game draws it: every glyph lies inside the part
// of its cell that is drawn, and small menu texts drawn by the software
// renderer keep the dots of "i" and "j" apart from their stems.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/BitmapFont.h"
#include "engine/GraphicsEngine.h"
#include "engine/LangText.h"
#include "platform/Image.h"
#include "platform/RenderTarget.h"
#include "platform/RendererGraphics.h"
#include "platform/SexyAppBase.h"
#include "support/HeadlessApp.h"
#include "support/RecordingGraphics.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 600;

class ShippedFontTest : public testing::Test {
protected:
    void SetUp() override {
        fs::create_directories("English");
        for (const char* file : {"language.ini", "English/font_all.png", "English/font_stat.png"}) {
            fs::copy_file(fs::path(GameFolder()) / file, file);
        }
        StartHeadless(mApp);
        ASSERT_FALSE(mApp.Is3D());
        SetLanguageName("ENGLISH");
        GraphicsEngine.Font().widthsLoaded = 0;
    }
    void TearDown() override {
        SetGraphics(0, nullptr);
        DeleteAllTexturesMIPMAP();
    }

    Sexy::SexyAppBase mApp;
};

// The pixels of the cell of symbol p that are not fully transparent all lie
// inside the source rectangle the glyph is drawn from.
testing::AssertionResult InkInside(Sexy::Image* font, int p, const Sexy::Rect& src) {
    int cellW = font->GetWidth() / SYMBOLS_IN_ROW;
    int cellH = font->GetHeight() / SYMBOLS_IN_COL;
    int left = p % SYMBOLS_IN_ROW * cellW;
    int top = p / SYMBOLS_IN_ROW * cellH;
    int inked = 0;
    for (int y = top; y < top + cellH; ++y) {
        for (int x = left; x < left + cellW; ++x) {
            uint32_t argb = font->GetPixels()[static_cast<size_t>(y) * font->GetWidth() + x];
            if ((argb >> 24) == 0) continue;
            ++inked;
            if (x < src.mX || x >= src.mX + src.mWidth || y < src.mY || y >= src.mY + src.mHeight) {
                return testing::AssertionFailure() << "ink at (" << x << ", " << y << ")";
            }
        }
    }
    if (inked == 0) return testing::AssertionFailure() << "an empty cell";
    return testing::AssertionSuccess();
}

TEST_F(ShippedFontTest, EveryGlyphLiesInsideWhatIsDrawnOfItsCell) {
    struct Case {
        const char* file;
        float size;
        int flags;
    };
    // The menus' font stretched to a small text, the panel's at its own size.
    const Case cases[] = {
        {"English\\font_all.png", 0.03f, 0},
        {"English\\font_stat.png", 0.025f, FONT_NATIVE_SIZE},
    };
    Sexy::RecordingGraphics recorder;
    SetGraphics(mApp.mHWnd, &recorder);
    for (const Case& c : cases) {
        LoadFont(c.file);
        Sexy::Image* font = GetFontImage();
        ASSERT_NE(font, nullptr) << c.file;
        std::string symbols = GraphicsEngine.Font().SymbolList;
        ASSERT_FALSE(symbols.empty());
        for (size_t p = 0; p < symbols.size(); ++p) {
            recorder.Clear();
            DrawFontText(0.5f, 0.5f, c.size, kNoTint, c.flags, symbols.substr(p, 1).c_str());
            ASSERT_EQ(recorder.Calls().size(), 1u) << c.file << " '" << symbols[p] << "'";
            EXPECT_TRUE(InkInside(font, static_cast<int>(p), recorder.Calls()[0].src))
                << c.file << " '" << symbols[p] << "'";
        }
    }
}

// The bright runs down the brightest column of a glyph drawn white on black
// around the window's centre: a dotted letter has two, the dot and the stem.
int BrightRunsDownTheStem(const std::vector<uint32_t>& pixels, int halfHeight) {
    auto bright = [&](int x, int y) {
        return ((pixels[static_cast<size_t>(y) * kWidth + x] >> 16) & 0xFF) > 100;
    };
    int top = kHeight / 2 - halfHeight - 2, bottom = kHeight / 2 + halfHeight + 2;
    int stem = 0, most = -1;
    for (int x = kWidth / 2 - 30; x < kWidth / 2 + 30; ++x) {
        int count = 0;
        for (int y = top; y < bottom; ++y) count += bright(x, y);
        if (count > most) {
            most = count;
            stem = x;
        }
    }
    int runs = 0;
    for (int y = top; y < bottom; ++y) {
        if (bright(stem, y) && !bright(stem, y - 1)) ++runs;
    }
    return runs;
}

TEST_F(ShippedFontTest, DotsStayApartFromTheirStemsInSmallMenuTexts) {
    Sexy::RendererGraphics graphics(mApp.GetRenderTarget());
    SetGraphics(mApp.mHWnd, &graphics);
    LoadFont("English\\font_all.png");
    // The smallest texts of the menus: the version line, the credits and the
    // game-over line, the score table, the option labels and buttons.
    const float sizes[] = {0.03f, 0.035f, 0.036f, 0.04f};
    for (float size : sizes) {
        for (const char* letter : {"i", "j"}) {
            // The second draw at a size comes from the renderer's copy at that size.
            for (int draw = 1; draw <= 2; ++draw) {
                mApp.GetRenderTarget()->Clear();
                DrawFontText(0.5f, 0.5f, size, kNoTint, FONT_CENTER, letter);
                std::vector<uint32_t> pixels;
                int width = 0, height = 0;
                ASSERT_TRUE(mApp.GetRenderTarget()->ReadPixels(pixels, width, height));
                ASSERT_EQ(width, kWidth);
                ASSERT_EQ(height, kHeight);
                int halfHeight = static_cast<int>(size * kHeight / 2);
                EXPECT_EQ(BrightRunsDownTheStem(pixels, halfHeight), 2)
                    << "'" << letter << "' at size " << size << ", draw " << draw;
            }
        }
    }
}

}  // namespace
