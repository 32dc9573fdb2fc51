// Sprites drawn by the software renderer and read back pixel by pixel.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/GraphicsEngine.h"
#include "platform/Color.h"
#include "platform/Image.h"
#include "platform/RenderTarget.h"
#include "platform/RendererGraphics.h"
#include "platform/SexyAppBase.h"
#include "support/HeadlessApp.h"

namespace {

// Sprites drawn through SDL's software renderer into an 800 by 600 window,
// then read back.
class GraphicsEnginePixelTest : public testing::Test {
protected:
    // The graphics object needs the render target that StartHeadless creates. Clearing to black at
    // the end gives the tests a known ground, against which pixels outside a sprite are compared
    // exactly.
    void SetUp() override {
        StartHeadless(mApp);
        ASSERT_FALSE(mApp.Is3D());
        mGraphics = std::make_unique<Sexy::RendererGraphics>(mApp.GetRenderTarget());
        SetGraphics(mApp.mHWnd, mGraphics.get());
        mApp.GetRenderTarget()->Clear();
    }
    void TearDown() override { SetGraphics(0, nullptr); }

    // Reads the whole frame for one pixel, stored row by row. If the reading fails, the result is
    // 0 and the empty vector is not indexed.
    uint32_t PixelAt(int x, int y) {
        std::vector<uint32_t> pixels;
        int width = 0, height = 0;
        EXPECT_TRUE(mApp.GetRenderTarget()->ReadPixels(pixels, width, height));
        EXPECT_EQ(width, 800);
        EXPECT_EQ(height, 600);
        return pixels.empty() ? 0 : pixels[static_cast<size_t>(y) * width + x];
    }

    Sexy::SexyAppBase mApp;
    // Declared after mApp and so destroyed before it, as it draws on the render target of mApp.
    std::unique_ptr<Sexy::RendererGraphics> mGraphics;
};

// Compares the colour channels, allowing for filtering and rounding.
testing::AssertionResult NearColor(uint32_t actual, uint32_t expected, int tolerance = 6) {
    // Shifts of 0, 8 and 16 take blue, green and red. Alpha, in the top byte, is not compared.
    for (int shift = 0; shift < 24; shift += 8) {
        int a = static_cast<int>((actual >> shift) & 0xFF);
        int e = static_cast<int>((expected >> shift) & 0xFF);
        if (std::abs(a - e) > tolerance) {
            return testing::AssertionFailure() << std::hex << "0x" << (actual & 0xFFFFFF)
                                               << " is not near 0x" << (expected & 0xFFFFFF);
        }
    }
    return testing::AssertionSuccess();
}

// Red and green above, blue and white below. The caller owns the image.
Sexy::Image* FourColours() {
    return new Sexy::Image(2, 2, {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF});
}

}  // namespace

TEST_F(GraphicsEnginePixelTest, StretchedSpriteCoversItsRectangle) {
    std::unique_ptr<Sexy::Image> image(FourColours());
    // 200 by 300 pixels from (99, 149).
    EXPECT_EQ(DrawSprite(image.get(), 0.25f, 0.5f, 0.25f, 0.5f, 0, 0, 1, 1, kNoTint, 1, 0), 0);
    // Enlarged to 200 by 300, the four source pixels have their centres at x 199 -/+ 50 and y 299
    // -/+ 75. The points read lie further out than these centres, where no neighbour is mixed in.
    EXPECT_TRUE(NearColor(PixelAt(140, 200), 0xFF0000));
    EXPECT_TRUE(NearColor(PixelAt(250, 200), 0x00FF00));
    EXPECT_TRUE(NearColor(PixelAt(140, 400), 0x0000FF));
    EXPECT_TRUE(NearColor(PixelAt(250, 400), 0xFFFFFF));
    EXPECT_TRUE(NearColor(PixelAt(97, 300), 0x000000, 0)) << "left of the rectangle";
    EXPECT_TRUE(NearColor(PixelAt(301, 300), 0x000000, 0)) << "right of the rectangle";
    EXPECT_TRUE(NearColor(PixelAt(200, 147), 0x000000, 0)) << "above the rectangle";
    EXPECT_TRUE(NearColor(PixelAt(200, 451), 0x000000, 0)) << "below the rectangle";
}

// Small sprites drawn again at one size come from a copy made at that size.
TEST_F(GraphicsEnginePixelTest, ASmallSpriteDrawnAgainAtItsSizeLooksTheSame) {
    std::unique_ptr<Sexy::Image> image(FourColours());
    // White at alpha 0x80 over the red ground keeps red at 255 and brings green and blue to 128,
    // hence 0xFF8080.
    Sexy::Image glass(4, 4, std::vector<uint32_t>(16, 0x80FFFFFF));
    struct Draw {
        int32_t color;
        uint32_t topLeft, bottomRight, glass;
    };
    // The tinted draw stands between plain ones to show that a tint does not stay in the copy that
    // is used again.
    const Draw draws[] = {
        {kNoTint, 0xFF0000, 0xFFFFFF, 0xFF8080},
        {kNoTint, 0xFF0000, 0xFFFFFF, 0xFF8080},
        {static_cast<int32_t>(0xFF808080u), 0x800000, 0x808080, 0xC04040},
        {kNoTint, 0xFF0000, 0xFFFFFF, 0xFF8080},
    };
    for (const Draw& d : draws) {
        // A fresh red ground for each round, or the translucent sprite would blend with its own
        // earlier drawing.
        mGraphics->SetColor(Sexy::ColorRGBA::FromRGB(255, 0, 0));
        mGraphics->FillRect(0, 0, 800, 600);
        // 40 by 30 pixels from (179, 284), and 40 by 30 of glass at (579, 284).
        DrawSprite(image.get(), 0.25f, 0.5f, 0.05f, 0.05f, 0, 0, 1, 1, d.color, 1, 0);
        DrawSprite(&glass, 0.75f, 0.5f, 0.05f, 0.05f, 0, 0, 1, 1, d.color, 1, 0);
        EXPECT_TRUE(NearColor(PixelAt(185, 290), d.topLeft, 2)) << std::hex << d.color;
        EXPECT_TRUE(NearColor(PixelAt(214, 310), d.bottomRight, 2)) << std::hex << d.color;
        EXPECT_TRUE(NearColor(PixelAt(600, 300), d.glass, 2)) << std::hex << d.color;
        EXPECT_TRUE(NearColor(PixelAt(177, 300), 0xFF0000, 0)) << "left of the sprite";
        EXPECT_TRUE(NearColor(PixelAt(220, 300), 0xFF0000, 0)) << "right of the sprite";
    }
}

// Blended images drawn again at their own size come from a copy kept in runs
// of transparent, opaque and translucent pixels; tinted draws use the image.
TEST_F(GraphicsEnginePixelTest, ANativeSizeSpriteDrawnAgainLooksTheSame) {
    // Blue, transparent and half white, at (398, 299) to (400, 299).
    Sexy::Image strip(3, 1, {0xFF0000FF, 0x00FFFFFF, 0x80FFFFFF});
    struct Draw {
        int32_t color;
        uint32_t opaque, clear, half;
    };
    const Draw draws[] = {
        {kNoTint, 0x0000FF, 0xFF0000, 0xFF8080},
        {kNoTint, 0x0000FF, 0xFF0000, 0xFF8080},
        {static_cast<int32_t>(0xFF808080u), 0x000080, 0xFF0000, 0xC04040},
        {kNoTint, 0x0000FF, 0xFF0000, 0xFF8080},
        {static_cast<int32_t>(0xFFFFFFFFu), 0x0000FF, 0xFF0000, 0xFF8080},
    };
    for (const Draw& d : draws) {
        mGraphics->SetColor(Sexy::ColorRGBA::FromRGB(255, 0, 0));
        mGraphics->FillRect(0, 0, 800, 600);
        DrawSprite(&strip, 0.5f, 0.5f, 0, 0, 0, 0, 1, 1, d.color, 1 | 8, 0);
        EXPECT_TRUE(NearColor(PixelAt(398, 299), d.opaque, 2)) << std::hex << d.color;
        EXPECT_TRUE(NearColor(PixelAt(399, 299), d.clear, 2)) << std::hex << d.color;
        EXPECT_TRUE(NearColor(PixelAt(400, 299), d.half, 2)) << std::hex << d.color;
        EXPECT_TRUE(NearColor(PixelAt(401, 299), 0xFF0000, 0)) << "right of the sprite";
    }
}

// Turned a quarter counter-clockwise, the right half of an 8 by 4 image is on
// top; the rectangle it would cover unturned shows what was there.
TEST_F(GraphicsEnginePixelTest, ATurnedSpriteTurnsAroundItsCentre) {
    std::vector<uint32_t> halves;
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 8; ++x) halves.push_back(x < 4 ? 0xFFFF0000 : 0xFF00FF00);
    }
    Sexy::Image image(8, 4, halves);
    // Unturned at (395, 297) to (402, 300); turned at (397, 295) to (400, 302).
    DrawSprite(&image, 0.5f, 0.5f, 0, 0, 0, 0, 1, 1, kNoTint, 8, static_cast<float>(M_PI / 2));
    EXPECT_TRUE(NearColor(PixelAt(398, 296), 0x00FF00, 0)) << "the right half on top";
    EXPECT_TRUE(NearColor(PixelAt(398, 301), 0xFF0000, 0)) << "the left half below";
    EXPECT_TRUE(NearColor(PixelAt(396, 299), 0x000000, 0)) << "left of the turned sprite";
    EXPECT_TRUE(NearColor(PixelAt(402, 299), 0x000000, 0)) << "right of the turned sprite";
}

// A sprite stretched to the int limit is placed without overflow (the
// sanitizer build checks that) and, far less than a pixel of it falling on
// the window, leaves it as it was; the next sprite draws as usual.
TEST_F(GraphicsEnginePixelTest, ASpriteStretchedToTheIntLimitLeavesTheWindowAsItWas) {
    std::unique_ptr<Sexy::Image> image(FourColours());
    const Sexy::Rect source(0, 0, 2, 2);
    const Sexy::Rect far[] = {{0, 0, INT_MAX, INT_MAX},
                              {INT_MIN, INT_MIN, INT_MAX, INT_MAX},
                              {INT_MAX, INT_MAX, INT_MAX, INT_MAX}};
    for (const Sexy::Rect& dest : far) {
        mGraphics->DrawImageStretched(image.get(), dest, source);
        EXPECT_TRUE(NearColor(PixelAt(400, 300), 0x000000, 0)) << dest.mX;
    }
    mGraphics->DrawImageStretched(image.get(), Sexy::Rect(0, 0, 800, 600), source);
    EXPECT_TRUE(NearColor(PixelAt(2, 2), 0xFF0000));
}

// Frames that begin alike take the window after their shared draws from a
// copy: whatever a frame repeats, drops, changes or adds, and whichever
// image gives way to another, each shows exactly its own draws.
TEST_F(GraphicsEnginePixelTest, FramesThatBeginAlikeShowExactlyTheirOwnDraws) {
    auto solid = [](uint32_t argb) {
        return std::make_unique<Sexy::Image>(4, 4, std::vector<uint32_t>(16, argb));
    };
    auto red = solid(0xFFFF0000), green = solid(0xFF00FF00), blue = solid(0xFF0000FF),
         white = solid(0x80FFFFFF), yellow = solid(0xFFFFFF00);
    Sexy::RenderTarget& target = *mApp.GetRenderTarget();
    for (int round = 0; round < 2; ++round) {
        struct Frame {
            const char* what;
            std::vector<std::pair<Sexy::Image*, int>> draws;  // image and left edge
        };
        // clang-format off
        const Frame frames[] = {
            {"first",                 {{red.get(), 100}, {green.get(), 200}, {white.get(), 300}, {blue.get(), 400}}},
            {"the last draw moves",   {{red.get(), 100}, {green.get(), 200}, {white.get(), 300}, {blue.get(), 500}}},
            {"again",                 {{red.get(), 100}, {green.get(), 200}, {white.get(), 300}, {blue.get(), 600}}},
            {"again, from the copy",  {{red.get(), 100}, {green.get(), 200}, {white.get(), 300}, {blue.get(), 400}}},
            {"a shared draw changes", {{red.get(), 100}, {green.get(), 200}, {blue.get(), 300}}},
            {"only the shared draws", {{red.get(), 100}, {green.get(), 200}, {white.get(), 300}}},
            {"fewer draws",           {{red.get(), 100}}},
            {"more draws",            {{red.get(), 100}, {green.get(), 200}, {white.get(), 300}, {blue.get(), 400}, {green.get(), 500}, {red.get(), 600}}},
            {"an image gives way",    {{yellow.get(), 100}, {green.get(), 200}, {white.get(), 300}}},
        };
        // clang-format on
        for (const Frame& frame : frames) {
            target.Clear();
            for (const auto& [image, left] : frame.draws) {
                mGraphics->DrawImageStretched(image, Sexy::Rect(left, 100, 40, 40),
                                              Sexy::Rect(0, 0, 4, 4));
            }
            target.Present();
            for (int left = 100; left <= 700; left += 100) {
                uint32_t expected = 0x000000;
                for (const auto& [image, at] : frame.draws) {
                    if (at == left)
                        expected =
                            image->GetPixels()[0] >> 24 == 0xFF ? image->GetPixels()[0] : 0x808080;
                }
                EXPECT_TRUE(NearColor(PixelAt(left + 20, 120), expected, 2))
                    << frame.what << ", round " << round << ", at " << left;
            }
        }
        // The yellow image gives way to another one for the second round.
        yellow = solid(0xFF00FFFF);
    }
    // A kept image that gives way to another one, which may take its place
    // in memory.
    for (uint32_t colour : {0xFFFFFF00u, 0xFFFFFF00u, 0xFFFFFF00u, 0xFF00FFFFu, 0xFFFF00FFu}) {
        if (yellow->GetPixels()[0] != colour) {
            yellow.reset();
            yellow = solid(colour);
        }
        target.Clear();
        mGraphics->DrawImageStretched(yellow.get(), Sexy::Rect(100, 100, 40, 40),
                                      Sexy::Rect(0, 0, 4, 4));
        mGraphics->DrawImageStretched(green.get(), Sexy::Rect(200, 100, 40, 40),
                                      Sexy::Rect(0, 0, 4, 4));
        mGraphics->DrawImageStretched(blue.get(), Sexy::Rect(300, 100, 40, 40),
                                      Sexy::Rect(0, 0, 4, 4));
        target.Present();
        EXPECT_TRUE(NearColor(PixelAt(120, 120), colour, 2)) << std::hex << colour;
    }
}

// A frame that begins with an opaque picture over the whole window needs no
// clear nor fill; any other frame starts on black or on its fill, whatever the
// last one showed.
TEST_F(GraphicsEnginePixelTest, EveryFrameStartsOnBlackOrOnItsFillOrOnAWholeWindowPicture) {
    Sexy::Image blue(4, 4, std::vector<uint32_t>(16, 0xFF0000FF));
    Sexy::Image glass(4, 4, std::vector<uint32_t>(16, 0x80FFFFFF));
    const bool noFill = false, greenFill = true;
    struct Frame {
        bool fill;
        Sexy::Image* image;
        float size;
        uint32_t corner, middle;
    };
    const Frame frames[] = {
        {noFill, &blue, 1.0f, 0x0000FF, 0x0000FF},  // the whole window
        {noFill, &blue, 0.5f, 0x000000, 0x0000FF},  // a part of it
        {greenFill, &blue, 1.0f, 0x0000FF, 0x0000FF},  {greenFill, &blue, 0.5f, 0x00FF00, 0x0000FF},
        {noFill, &glass, 1.0f, 0x808080, 0x808080},  // translucent over the clear
        {greenFill, &glass, 1.0f, 0x80FF80, 0x80FF80},
    };
    for (const Frame& f : frames) {
        mApp.GetRenderTarget()->Clear();
        if (f.fill) {
            mGraphics->SetColor(Sexy::ColorRGBA::FromRGB(0, 255, 0));
            mGraphics->FillRect(0, 0, 800, 600);
        }
        DrawSprite(f.image, 0.5f, 0.5f, f.size, f.size, 0, 0, 1, 1, kNoTint, 1, 0);
        EXPECT_TRUE(NearColor(PixelAt(2, 2), f.corner, 2)) << f.fill << " " << f.size;
        EXPECT_TRUE(NearColor(PixelAt(400, 300), f.middle, 2)) << f.fill << " " << f.size;
        mApp.GetRenderTarget()->Present();
    }
}

// Adding is done by channel: red 0x64 from the ground plus 0x006432 from the image gives 0x646432.
TEST_F(GraphicsEnginePixelTest, AdditiveSpriteAddsToWhatIsThere) {
    mGraphics->SetColor(Sexy::ColorRGBA::FromRGB(100, 0, 0));
    mGraphics->FillRect(0, 0, 800, 600);
    Sexy::Image image(4, 4, std::vector<uint32_t>(16, 0xFF006432));
    DrawSprite(&image, 0.5f, 0.5f, 0.1f, 0.1f, 0, 0, 1, 1, kNoTint, 2, 0);
    EXPECT_TRUE(NearColor(PixelAt(400, 300), 0x646432, 1));
    EXPECT_TRUE(NearColor(PixelAt(300, 300), 0x640000, 0));
    // The next sprite without a mode flag is drawn normally again.
    DrawSprite(&image, 0.5f, 0.5f, 0.1f, 0.1f, 0, 0, 1, 1, kNoTint, 0, 0);
    // The red of the ground is gone, since an opaque sprite covers what is below it.
    EXPECT_TRUE(NearColor(PixelAt(400, 300), 0x006432, 1));
}

TEST_F(GraphicsEnginePixelTest, TranslucentPixelsBlendAndOpaqueOnesCover) {
    mGraphics->SetColor(Sexy::ColorRGBA::FromRGB(255, 0, 0));
    mGraphics->FillRect(0, 0, 800, 600);
    Sexy::Image glass(4, 4, std::vector<uint32_t>(16, 0x80FFFFFF));
    Sexy::Image paint(4, 4, std::vector<uint32_t>(16, 0xFF0000FF));
    DrawSprite(&glass, 0.25f, 0.5f, 0.1f, 0.1f, 0, 0, 1, 1, kNoTint, 1, 0);
    DrawSprite(&paint, 0.75f, 0.5f, 0.1f, 0.1f, 0, 0, 1, 1, kNoTint, 1, 0);
    EXPECT_TRUE(NearColor(PixelAt(200, 300), 0xFF8080, 2));
    EXPECT_TRUE(NearColor(PixelAt(600, 300), 0x0000FF, 0));
}

// On black, a tint's alpha shows as darkening: red at 0x80 comes out as 0x80. With flag 4 grey 204
// is blended at alpha 204, and 204 * 204 / 255 = 163, or 0xA3.
TEST_F(GraphicsEnginePixelTest, TintsMultiplyTheImage) {
    Sexy::Image white(4, 4, std::vector<uint32_t>(16, 0xFFFFFFFF));
    struct Case {
        float x;
        int32_t color;
        int flags;
        uint32_t expected;
    };
    const Case cases[] = {
        {0.2f, 0x00FF8000, 0, 0xFF8000},                         // alpha 0 is opaque
        {0.4f, static_cast<int32_t>(0x80FF0000u), 0, 0x800000},  // half transparent
        {0.6f, kNoTint, 4, 0xA3A3A3},                            // 204 grey at 204 alpha
        {0.8f, kNoTint, 0, 0xFFFFFF},
    };
    // The sprites are a tenth of the window wide and two tenths apart, so they do not overlap and
    // can be read after the last draw.
    for (const Case& c : cases) {
        DrawSprite(&white, c.x, 0.5f, 0.1f, 0.1f, 0, 0, 1, 1, c.color, c.flags, 0);
    }
    for (const Case& c : cases) {
        EXPECT_TRUE(NearColor(PixelAt(static_cast<int>(c.x * 800), 300), c.expected, 2)) << c.x;
    }
}

TEST_F(GraphicsEnginePixelTest, TexturesAreMadeAgainAfterTheRendererChanges) {
    std::unique_ptr<Sexy::Image> image(FourColours());
    DrawSprite(image.get(), 0.5f, 0.5f, 0.5f, 0.5f, 0, 0, 1, 1, kNoTint, 0, 0);
    // The renderer's texture is made by drawing and is then kept with the image.
    EXPECT_NE(image->mNativeTexture, nullptr);

    mApp.Set3D(false, true);
    EXPECT_EQ(image->mNativeTexture, nullptr) << "the old renderer's texture is gone";
    mGraphics = std::make_unique<Sexy::RendererGraphics>(mApp.GetRenderTarget());
    // Has to follow the assignment above, which destroys the graphics object that the engine was
    // given before.
    SetGraphics(mApp.mHWnd, mGraphics.get());
    mApp.GetRenderTarget()->Clear();
    DrawSprite(image.get(), 0.5f, 0.5f, 0.5f, 0.5f, 0, 0, 1, 1, kNoTint, 0, 0);
    EXPECT_NE(image->mNativeTexture, nullptr);
    EXPECT_TRUE(NearColor(PixelAt(250, 200), 0xFF0000));
    EXPECT_TRUE(NearColor(PixelAt(550, 400), 0xFFFFFF));

    // An image deleted while the renderer holds its texture gives it back.
    image.reset();
    // No check follows: changing the renderer once more must not reach for the deleted image.
    mApp.Set3D(false, true);
}
