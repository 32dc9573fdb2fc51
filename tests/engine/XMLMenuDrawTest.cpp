// The menu screens as they are drawn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/BitmapFont.h"
#include "engine/GraphicsEngine.h"
#include "engine/LangText.h"
#include "engine/MenuTestSupport.h"
#include "engine/XMLMenu.h"
#include "platform/Clock.h"
#include "platform/Image.h"

namespace {

// Loads small menus from XML, draws them into a recording graphics object and checks which images
// come out, in what order and where. A typical test writes the image files, loads a menu that
// names them, sets the state of an item by hand and calls Draw for one frame. Names turns the
// recorded images back into file names, and CentreX and CentreY turn rectangles into the window
// fractions used by the XML. Time stands still at testClock, so the blinking cursor depends on the
// test alone.
uint32_t testClock = 0;
uint32_t TestClock() {
    return testClock;
}

// The font: a 160 by 80 grid of 16 by 8 cells of 10 pixels, holding the
// letters a, b and the cursor.
void SetUpFont() {
    WriteTgaFile("font.tga", 160, 80);
    WriteTextFile("language.ini", "[ENGLISH]\nSymbolList=ab_\n");
    SetLanguageName("ENGLISH");
    LoadFont("font.tga");
}

struct Drawn {
    Sexy::Image* image;
    Sexy::Rect dest;
};

// Divides by the window's 800 pixels, which makes the result comparable with xc. An image 80
// pixels wide starting at 400 has its centre at 440 / 800 = 0.55.
float CentreX(const Sexy::Rect& r) {
    return (r.mX + r.mWidth * 0.5f) / 800.0f;
}
float CentreY(const Sexy::Rect& r) {
    return (r.mY + r.mHeight * 0.5f) / 600.0f;
}

}  // namespace

class MenuDraw : public MenuScreenTest {
protected:
    void SetUp() override {
        MenuScreenTest::SetUp();
        Sexy::SetClockForTesting(TestClock);
    }
    // Gives the real clock back, since the replacement is global and would otherwise stay in force
    // for later tests in the process.
    void TearDown() override {
        Sexy::SetClockForTesting(nullptr);
        MenuScreenTest::TearDown();
    }

    // Returns the images of one frame in drawing order. Earlier calls are cleared first, and calls
    // that carry no image are left out, so the size of the result counts images. Drawing also
    // updates sizes kept in the menu items, which some tests read afterwards.
    std::vector<Drawn> Draw() {
        graphics.Clear();
        screen->DrawMenu();
        std::vector<Drawn> drawn;
        for (const auto& call : graphics.Calls()) {
            if (call.image) drawn.push_back({call.image, call.dest});
        }
        return drawn;
    }
    // All letters come from the one font image, so each shows up as "glyph" whichever symbol it
    // is.
    std::vector<std::string> Names(const std::vector<Drawn>& drawn) {
        std::vector<std::string> names;
        for (const Drawn& d : drawn) {
            names.push_back(d.image == GraphicsEngine.Font().fontImage ? "glyph" : Name(d.image));
        }
        return names;
    }
    // Finds the name by comparing pointers, which relies on GetTexture returning the same image
    // each time for one name. An image outside kImages gives "?".
    std::string Name(Sexy::Image* image) {
        for (const char* name : kImages) {
            if (GetTexture(name) == image) return name;
        }
        return "?";
    }

    static constexpr const char* kImages[] = {
        "bg.tga",    "native.tga", "stretched.tga", "text.tga",  "out.tga",       "over.tga",
        "outOn.tga", "overOn.tga", "track.tga",     "thumb.tga", "trackOver.tga", "thumbOver.tga"};
};

TEST_F(MenuDraw, EveryKindOfItemInItsOrder) {
    for (const char* name : kImages) WriteTgaFile(name, 40, 30);
    SetUpFont();
    // The XML lists the kinds in the reverse of the order expected below, which proves that the
    // kind decides the layer: background, images, texts, edits, buttons, sliders. Within one kind
    // the file order holds, as the two images show.
    Load("bgImage=\"bg.tga\" xc=\"0.5\" yc=\"0.5\" width=\"1\" height=\"1\"",
         "<Slider name=\"s\" xc=\"0.5\" yc=\"0.9\" outSliderImg=\"track.tga\" "
         "outThumbImg=\"thumb.tga\"/>"
         "<Button name=\"b\" xc=\"0.5\" yc=\"0.5\" width=\"0.1\" height=\"0.1\" "
         "outImg=\"out.tga\"/>"
         "<Edit name=\"e\" text=\"ab\" xc=\"0.5\" yc=\"0.7\" size=\"0.05\"/>"
         "<Text name=\"t\" text=\"text.tga\" xc=\"0.5\" yc=\"0.6\" size=\"0.05\"/>"
         "<Text name=\"empty\" text=\"\" xc=\"0.5\" yc=\"0.6\" size=\"0.05\"/>"
         "<Image img=\"stretched.tga\" xc=\"0.2\" yc=\"0.2\" width=\"0.5\" height=\"0.5\"/>"
         "<Image img=\"native.tga\" stretch=\"no\" xc=\"0.2\" yc=\"0.2\" width=\"0.5\" "
         "height=\"0.5\"/>");
    std::vector<Drawn> drawn = Draw();
    // The three glyphs are "a", "b" and the cursor, which shows because testClock is 0. The Text
    // with an empty string adds nothing.
    EXPECT_EQ(Names(drawn), (std::vector<std::string>{"bg.tga", "stretched.tga", "native.tga",
                                                      "text.tga", "glyph", "glyph", "glyph",
                                                      "out.tga", "track.tga", "thumb.tga"}));
    ASSERT_EQ(drawn.size(), 10u);
    // Stretched widths are fractions of 800 pixels: 1 gives 800, 0.5 gives 400 and 0.1 gives 80.
    // The image with stretch="no" keeps its own 40 pixels although its XML asks for 0.5.
    EXPECT_EQ(drawn[0].dest.mWidth, 800);
    EXPECT_EQ(drawn[1].dest.mWidth, 400);
    EXPECT_EQ(drawn[2].dest.mWidth, 40);
    EXPECT_EQ(drawn[7].dest.mWidth, 80);
    // Every image of the screen is tinted with opaque white.
    for (const auto& call : graphics.Calls()) {
        if (!call.image) continue;
        EXPECT_TRUE(call.colorize);
        EXPECT_EQ(call.color.mRed, 255);
        EXPECT_EQ(call.color.mGreen, 255);
        EXPECT_EQ(call.color.mBlue, 255);
    }
}

TEST_F(MenuDraw, TextsAlignOnTheirAnchor) {
    WriteTgaFile("text.tga", 80, 60);
    Load("",
         "<Text text=\"text.tga\" align=\"left\" xc=\"0.5\" yc=\"0.25\" size=\"0.1\"/>"
         "<Text text=\"text.tga\" align=\"right\" xc=\"0.5\" yc=\"0.5\" size=\"0.1\"/>"
         "<Text text=\"text.tga\" align=\"Left\" xc=\"0.5\" yc=\"0.75\" size=\"0.1\"/>");
    std::vector<Drawn> drawn = Draw();
    ASSERT_EQ(drawn.size(), 3u);
    // 60 pixels high, 80 wide: 0.1 of the window height makes 0.1 wide.
    EXPECT_NEAR(CentreX(drawn[0].dest), 0.55f, 0.002f);
    // A right-aligned text ends at its anchor, so its centre lies half its width to the left: 0.5
    // - 0.05.
    EXPECT_NEAR(CentreX(drawn[1].dest), 0.45f, 0.002f);
    // The keyword is matched with case: "Left" is not "left", so the text stays centred on its
    // anchor.
    EXPECT_NEAR(CentreX(drawn[2].dest), 0.5f, 0.002f);
}

TEST_F(MenuDraw, ActiveEditFieldsBlinkTheirCursorEveryHalfSecond) {
    SetUpFont();
    Load("", "<Edit name=\"e\" text=\"ab\" xc=\"0.5\" yc=\"0.5\" size=\"0.05\"/>");
    // The cursor shows in the first half of every second, and the cases sit on both sides of each
    // switch: 499 and 500, 999 and 1000. An inactive field shows its two letters alone, even at 0
    // when an active one has its cursor.
    struct Case {
        uint32_t milliseconds;
        bool active;
        size_t glyphs;
    } cases[] = {{0, true, 3},   {499, true, 3},  {500, true, 2},
                 {999, true, 2}, {1000, true, 3}, {0, false, 2}};
    for (const Case& c : cases) {
        testClock = c.milliseconds;
        screen->edits[0].active = c.active ? 1 : 0;
        EXPECT_EQ(Draw().size(), c.glyphs) << c.milliseconds;
    }
}

TEST_F(MenuDraw, ButtonImageFollowsHoverAndCheckedState) {
    for (const char* name : kImages) WriteTgaFile(name, 40, 30);
    Load("",
         "<Button name=\"b\" xc=\"0.5\" yc=\"0.5\" width=\"0.1\" height=\"0.1\" outImg=\"out.tga\" "
         "overImg=\"over.tga\" outImgChecked=\"outOn.tga\" overImgChecked=\"overOn.tga\"/>");
    struct Case {
        int over, checked;
        const char* image;
    } cases[] = {{0, 0, "out.tga"}, {1, 0, "over.tga"}, {0, 1, "outOn.tga"}, {1, 1, "overOn.tga"}};
    for (const Case& c : cases) {
        screen->buttons[0].over = c.over;
        screen->buttons[0].checked = c.checked;
        EXPECT_EQ(Names(Draw()), std::vector<std::string>{c.image});
    }
    // A disabled button is not drawn greyed out; it vanishes from the frame.
    screen->buttons[0].enabled = 0;
    EXPECT_TRUE(Draw().empty());
}

TEST_F(MenuDraw, NativeButtonsTakeTheirImageSizeAndAFontCellLabel) {
    WriteTgaFile("out.tga", 40, 30);
    WriteTgaFile("text.tga", 20, 10);
    SetUpFont();
    // The second button says "No" with a capital, which does not count as "no", so it is stretched
    // and keeps the size given in the XML.
    Load("",
         "<Button name=\"native\" stretch=\"no\" text=\"text.tga\" align=\"left\" xc=\"0.5\" "
         "yc=\"0.5\" width=\"0.3\" height=\"0.3\" outImg=\"out.tga\"/>"
         "<Button name=\"stretched\" stretch=\"No\" text=\"text.tga\" align=\"right\" xc=\"0.5\" "
         "yc=\"0.25\" width=\"0.3\" height=\"0.2\" outImg=\"out.tga\"/>");
    std::vector<Drawn> drawn = Draw();
    const MenuButton& native = screen->buttons[0];
    // The image's 40 by 30 pixels become 40 / 800 and 30 / 600, both 0.05, and replace the 0.3 of
    // the XML.
    EXPECT_FLOAT_EQ(native.width, 0.05f);
    EXPECT_FLOAT_EQ(native.height, 0.05f);
    EXPECT_FLOAT_EQ(native.labelSize, 10.0f / 600.0f);
    const MenuButton& stretched = screen->buttons[1];
    EXPECT_FLOAT_EQ(stretched.width, 0.3f);
    EXPECT_FLOAT_EQ(stretched.labelSize, 0.04f);

    // Each button is followed at once by its own label, so a later button that overlapped an
    // earlier one would cover that label too.
    ASSERT_EQ(Names(drawn),
              (std::vector<std::string>{"out.tga", "text.tga", "out.tga", "text.tga"}));
    // The native label at its own size begins at xc + width.
    EXPECT_EQ(drawn[1].dest.mWidth, 20);
    // The label's left edge is at 0.5 + 0.05, and half of its 20 pixels leads on to its centre.
    EXPECT_NEAR(CentreX(drawn[1].dest), 0.55f + 10.0f / 800.0f, 0.002f);
    // The stretched label, 0.04 high and so 0.06 wide, ends at xc - width.
    EXPECT_NEAR(CentreX(drawn[3].dest), 0.17f, 0.002f);
    EXPECT_NEAR(CentreY(drawn[3].dest), 0.25f, 0.002f);
}

TEST_F(MenuDraw, SliderThumbRunsAlongTheTrackAndHoverSwapsTheImages) {
    for (const char* name : kImages) WriteTgaFile(name, 16, 24);
    // Must come after the loop, which has just written both track files at the thumb's size of 16
    // by 24.
    WriteTgaFile("track.tga", 160, 20);
    WriteTgaFile("trackOver.tga", 160, 20);
    Load("",
         "<Slider name=\"s\" xc=\"0.5\" yc=\"0.5\" outSliderImg=\"track.tga\" "
         "overSliderImg=\"trackOver.tga\" outThumbImg=\"thumb.tga\" "
         "overThumbImg=\"thumbOver.tga\"/>");
    // The track is 160 / 800 = 0.2 wide around 0.5, so it runs from 0.4 to 0.6 and the thumb's
    // centre lies at 0.4 + 0.2 * value. At both ends half the thumb sticks out beyond the track.
    struct Case {
        float value;
        int over;
        float thumbX;
        const char* track;
        const char* thumb;
    } cases[] = {{0.0f, 0, 0.4f, "track.tga", "thumb.tga"},
                 {1.0f, 0, 0.6f, "track.tga", "thumb.tga"},
                 {0.5f, 1, 0.5f, "trackOver.tga", "thumbOver.tga"}};
    for (const Case& c : cases) {
        screen->sliders[0].value = c.value;
        screen->sliders[0].over = c.over;
        std::vector<Drawn> drawn = Draw();
        ASSERT_EQ(Names(drawn), (std::vector<std::string>{c.track, c.thumb}));
        EXPECT_EQ(drawn[0].dest.mWidth, 160);
        EXPECT_NEAR(CentreX(drawn[1].dest), c.thumbX, 0.002f) << c.value;
    }
    // Taken from the thumb image's 16 by 24 pixels, as fractions of the window; the XML gives no
    // size for it.
    EXPECT_FLOAT_EQ(screen->sliders[0].thumbWidth, 16.0f / 800.0f);
    EXPECT_FLOAT_EQ(screen->sliders[0].thumbHeight, 24.0f / 600.0f);
    screen->sliders[0].enabled = 0;
    EXPECT_TRUE(Draw().empty());
}

// A screen without any loaded items must be drawable and record no call at all, not even one
// without an image.
TEST_F(MenuDraw, NeverLoadedScreenDrawsNothing) {
    CXMLMenu empty;
    graphics.Clear();
    empty.DrawMenu();
    EXPECT_TRUE(graphics.Calls().empty());
}
