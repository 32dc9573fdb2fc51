// Menu screens read from their XML files, broken ones too.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/XMLMenu.h"
#include "support/TempFolder.h"

namespace {

// A screen as the game keeps them: static, so never-loaded fields are zero.
std::unique_ptr<CXMLMenu> FreshScreen() {
    // With no arguments std::make_unique value-initialises the object, which zeroes its plain
    // fields as long as the class has no constructor written by hand. The tests of absent
    // attributes rest on those zeros.
    return std::make_unique<CXMLMenu>();
}

std::string Repeat(const std::string& element, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += element;
    return text;
}

// Returns the screen even if loading failed. A caller that cares passes a pointer for the result,
// and the others leave it null.
std::unique_ptr<CXMLMenu> Load(const std::string& xml, bool* result = nullptr) {
    WriteTextFile("menu.xml", xml);
    auto screen = FreshScreen();
    bool loaded = screen->LoadXMLMenu("menu.xml");
    if (result) *result = loaded;
    return screen;
}

}  // namespace

TEST(LoadXMLMenu, ScreenAttributesAndItemsOfEveryKind) {
    // The attributes of an item mostly differ in value, so one stored in the wrong field is
    // noticed. The image names of the slider differ only in letter case, which also shows that the
    // case is kept.
    bool loaded = false;
    auto screen = Load(
        "<?xml version=\"1.0\"?>\n"
        "<Screen xc=\"0.5\" yc=\"0.4\" width=\"1\" height=\"0.8\" bgImage=\"Graphics\\bg.jpg\" "
        "clickSound=\"Sound\\click.wav\" overSound=\"Sound\\over.wav\">\n"
        "  <Text name=\"txtTitle\" text=\"Options\" align=\"left\" xc=\"0.1\" yc=\"0.2\" "
        "size=\"0.05\"/>\n"
        "  <Button name=\"btnFullScreen\" radioGroup=\"groupA\" text=\"Full screen\" "
        "align=\"right\" stretch=\"no\" xc=\"0.3\" yc=\"0.35\" width=\"0.1\" height=\"0.05\" "
        "outImg=\"a.png\" overImg=\"b.png\" outImgChecked=\"c.png\" overImgChecked=\"d.png\" "
        "action=\"procFullScreenMode\"/>\n"
        "  <Slider name=\"MusicVolume\" xc=\"0.6\" yc=\"0.5\" outSliderImg=\"t.png\" "
        "overSliderImg=\"T.png\" outThumbImg=\"h.png\" overThumbImg=\"H.png\" "
        "action=\"procMusicMode\"/>\n"
        "  <Edit name=\"editPlayer\" text=\"Guest\" align=\"left\" xc=\"0.4\" yc=\"0.45\" "
        "size=\"0.04\" maxlen=\"12\"/>\n"
        "  <Image stretch=\"no\" xc=\"0.7\" yc=\"0.1\" width=\"0.2\" height=\"0.3\" "
        "img=\"Graphics\\logo.png\"/>\n"
        "</Screen>\n",
        &loaded);
    ASSERT_TRUE(loaded);
    EXPECT_FLOAT_EQ(screen->xc, 0.5f);
    EXPECT_FLOAT_EQ(screen->yc, 0.4f);
    EXPECT_FLOAT_EQ(screen->width, 1.0f);
    EXPECT_FLOAT_EQ(screen->height, 0.8f);
    EXPECT_STREQ(screen->bgImage, "Graphics\\bg.jpg");
    EXPECT_STREQ(screen->clickSound, "Sound\\click.wav");
    EXPECT_STREQ(screen->overSound, "Sound\\over.wav");
    // Neither value comes from an attribute; loading sets both.
    EXPECT_EQ(screen->colour, -1);
    EXPECT_EQ(screen->fade, 1.0f);

    ASSERT_EQ(screen->buttonCount, 1);
    const MenuButton& b = screen->buttons[0];
    EXPECT_STREQ(b.name, "btnFullScreen");
    EXPECT_STREQ(b.radioGroup, "groupA");
    EXPECT_STREQ(b.text, "Full screen");
    EXPECT_STREQ(b.align, "right");
    EXPECT_STREQ(b.stretch, "no");
    EXPECT_FLOAT_EQ(b.xc, 0.3f);
    EXPECT_FLOAT_EQ(b.yc, 0.35f);
    EXPECT_FLOAT_EQ(b.width, 0.1f);
    EXPECT_FLOAT_EQ(b.height, 0.05f);
    EXPECT_STREQ(b.outImg, "a.png");
    EXPECT_STREQ(b.overImg, "b.png");
    EXPECT_STREQ(b.outImgChecked, "c.png");
    EXPECT_STREQ(b.overImgChecked, "d.png");
    EXPECT_STREQ(b.action, "procFullScreenMode");

    ASSERT_EQ(screen->sliderCount, 1);
    const MenuSlider& s = screen->sliders[0];
    EXPECT_STREQ(s.name, "MusicVolume");
    EXPECT_FLOAT_EQ(s.xc, 0.6f);
    EXPECT_FLOAT_EQ(s.yc, 0.5f);
    EXPECT_STREQ(s.outSliderImg, "t.png");
    EXPECT_STREQ(s.overSliderImg, "T.png");
    EXPECT_STREQ(s.outThumbImg, "h.png");
    EXPECT_STREQ(s.overThumbImg, "H.png");
    EXPECT_STREQ(s.action, "procMusicMode");
    EXPECT_EQ(s.over, 0);
    EXPECT_EQ(s.enabled, 1);
    // The start value of a slider that has no stored setting.
    EXPECT_EQ(s.value, 0.75f);
    // The XML gives no track size. The width stays 0 until the slider is drawn.
    EXPECT_EQ(s.trackWidth, 0.0f);

    ASSERT_EQ(screen->editCount, 1);
    const MenuEdit& e = screen->edits[0];
    EXPECT_STREQ(e.name, "editPlayer");
    EXPECT_STREQ(e.text, "Guest");
    EXPECT_STREQ(e.align, "left");
    EXPECT_FLOAT_EQ(e.xc, 0.4f);
    EXPECT_FLOAT_EQ(e.yc, 0.45f);
    EXPECT_FLOAT_EQ(e.size, 0.04f);
    EXPECT_FLOAT_EQ(e.maxlen, 12.0f);
    // Edit fields accept typing straight after loading.
    EXPECT_EQ(e.active, 1);

    ASSERT_EQ(screen->imageCount, 1);
    const MenuImage& i = screen->images[0];
    EXPECT_STREQ(i.stretch, "no");
    EXPECT_FLOAT_EQ(i.xc, 0.7f);
    EXPECT_FLOAT_EQ(i.yc, 0.1f);
    EXPECT_FLOAT_EQ(i.width, 0.2f);
    EXPECT_FLOAT_EQ(i.height, 0.3f);
    EXPECT_STREQ(i.img, "Graphics\\logo.png");

    ASSERT_EQ(screen->textCount, 1);
    const MenuText& t = screen->texts[0];
    EXPECT_STREQ(t.name, "txtTitle");
    EXPECT_STREQ(t.text, "Options");
    EXPECT_STREQ(t.align, "left");
    EXPECT_FLOAT_EQ(t.xc, 0.1f);
    EXPECT_FLOAT_EQ(t.yc, 0.2f);
    EXPECT_FLOAT_EQ(t.size, 0.05f);
}

// On a fresh screen absent texts are empty and absent numbers are 0, but enabled is 1, so a button
// works without any attribute for it. The empty outImgChecked also matters, as it keeps the button
// from being a check box.
TEST(LoadXMLMenu, ButtonWithOnlyNameAndImageGetsTheDefaults) {
    auto screen = Load("<Screen><Button name=\"btnA\" outImg=\"a.png\"/></Screen>");
    ASSERT_EQ(screen->buttonCount, 1);
    const MenuButton& b = screen->buttons[0];
    EXPECT_STREQ(b.name, "btnA");
    EXPECT_STREQ(b.outImg, "a.png");
    EXPECT_STREQ(b.radioGroup, "");
    EXPECT_STREQ(b.text, "");
    EXPECT_STREQ(b.align, "");
    EXPECT_STREQ(b.stretch, "");
    EXPECT_STREQ(b.outImgChecked, "");
    EXPECT_EQ(b.xc, 0.0f);
    EXPECT_EQ(b.yc, 0.0f);
    EXPECT_EQ(b.width, 0.0f);
    EXPECT_EQ(b.height, 0.0f);
    EXPECT_EQ(b.over, 0);
    EXPECT_EQ(b.checked, 0);
    EXPECT_EQ(b.enabled, 1);
}

TEST(LoadXMLMenu, TextValuesAreCopiedUnchanged) {
    // "Left" and "No" are not the placement words; they stay as written and
    // drawing treats them as centred and stretched.
    auto screen = Load(
        "<Screen><Button name=\"btnA\" align=\"Left\" stretch=\"No\" text=\" a b \"/></Screen>");
    EXPECT_STREQ(screen->buttons[0].align, "Left");
    EXPECT_STREQ(screen->buttons[0].stretch, "No");
    EXPECT_STREQ(screen->buttons[0].text, " a b ");

    // Characters of several bytes, and an entity that XML does not know.
    screen = Load(
        "<?xml version=\"1.0\" encoding=\"utf-8\"?><Screen><Text name=\"t\" "
        "text=\"Vitesse \xc3\xa0 fond \xe2\x80\x94 &bogus;\"/></Screen>");
    EXPECT_STREQ(screen->texts[0].text, "Vitesse \xc3\xa0 fond \xe2\x80\x94 &bogus;");
}

// Leading spaces are skipped and reading stops at the first character that does not fit:
// "-1.5e-1x" gives -0.15. Text that does not start with a number gives 0 and is no error. The last
// case leaves the attribute out and finds the 0 of the fresh screen.
TEST(LoadXMLMenu, NumbersReadTheirLongestNumericPrefix) {
    struct Case {
        const char* attribute;
        float expected;
    } cases[] = {
        {"xc=\"0.5abc\"", 0.5f},  {"xc=\"\"", 0.0f},           {"xc=\"abc\"", 0.0f},
        {"xc=\"  0.25\"", 0.25f}, {"xc=\"-1.5e-1x\"", -0.15f}, {"", 0.0f},
    };
    for (const Case& c : cases) {
        // The same attribute goes into a button and an image, so the reading is checked for two
        // kinds of item.
        auto screen = Load(std::string("<Screen><Button name=\"b\" ") + c.attribute + "/><Image " +
                           c.attribute + "/></Screen>");
        EXPECT_FLOAT_EQ(screen->buttons[0].xc, c.expected) << c.attribute;
        EXPECT_FLOAT_EQ(screen->images[0].xc, c.expected) << c.attribute;
    }
}

// The limits are 50 buttons, 20 images, 20 texts, 5 sliders and 3 edit fields. Kinds are counted
// separately, so the 51st button is dropped but the images after it are still read.
TEST(LoadXMLMenu, ItemsBeyondTheLimitsAreIgnoredAndTheRestIsRead) {
    std::string xml = "<Screen>" + Repeat("<Button name=\"b\"/>", 50) + "<Button name=\"b51\"/>" +
                      Repeat("<Image img=\"i\"/>", 21) + Repeat("<Text name=\"t\"/>", 20) +
                      "<Text name=\"t21\"/>" + Repeat("<Slider name=\"s\"/>", 5) +
                      "<Slider name=\"s6\"/>" + Repeat("<Edit name=\"e\"/>", 3) +
                      "<Edit name=\"e4\"/>" + "<Image img=\"last\"/></Screen>";
    auto screen = Load(xml);
    EXPECT_EQ(screen->buttonCount, 50);
    EXPECT_EQ(screen->imageCount, 20);
    EXPECT_EQ(screen->textCount, 20);
    EXPECT_EQ(screen->sliderCount, 5);
    EXPECT_EQ(screen->editCount, 3);
    // The surplus items have names of their own, so one that overwrote an earlier entry would be
    // found here.
    for (int i = 0; i < 50; ++i) EXPECT_STREQ(screen->buttons[i].name, "b");
    for (int i = 0; i < 20; ++i) EXPECT_STREQ(screen->texts[i].name, "t");
    for (int i = 0; i < 5; ++i) EXPECT_STREQ(screen->sliders[i].name, "s");
    for (int i = 0; i < 3; ++i) EXPECT_STREQ(screen->edits[i].name, "e");
    for (int i = 0; i < 20; ++i) EXPECT_STREQ(screen->images[i].img, "i");
}

// The Screen need not be the first element of the file, and a second Screen adds nothing. Items
// inside a Button or a Group are passed over, and so are "button" and "Texts", because the element
// name has to match in full and in letter case. The two images and two buttons are interleaved
// with other items, yet keep their file order within their own lists.
TEST(LoadXMLMenu, OnlyDirectChildrenOfTheFirstScreenWithExactNamesAreItems) {
    auto screen = Load(
        "<Other><Button name=\"outside\"/></Other>"
        "<Screen bgImage=\"first\">"
        "  <Image img=\"i0\"/>"
        "  <Button name=\"b0\"><Text name=\"nested\"/><Button name=\"nestedButton\"/></Button>"
        "  <button name=\"lowercase\"/><Texts name=\"plural\"/>"
        "  <Group><Slider name=\"deep\"/></Group>"
        "  <Text name=\"t0\"/><Image img=\"i1\"/><Button name=\"b1\"/>"
        "</Screen>"
        "<Screen bgImage=\"second\"><Button name=\"b2\"/><Edit name=\"e\"/></Screen>");
    EXPECT_STREQ(screen->bgImage, "first");
    ASSERT_EQ(screen->buttonCount, 2);
    EXPECT_STREQ(screen->buttons[0].name, "b0");
    EXPECT_STREQ(screen->buttons[1].name, "b1");
    ASSERT_EQ(screen->textCount, 1);
    EXPECT_STREQ(screen->texts[0].name, "t0");
    ASSERT_EQ(screen->imageCount, 2);
    EXPECT_STREQ(screen->images[0].img, "i0");
    EXPECT_STREQ(screen->images[1].img, "i1");
    EXPECT_EQ(screen->sliderCount, 0);
    EXPECT_EQ(screen->editCount, 0);
}

TEST(LoadXMLMenu, CheckBoxesAndSlidersTakeTheirRememberedStates) {
    // Has to exist before the load, as the stored states are applied while the screen is read.
    WriteTextFile("config.ini",
                  "[OPTIONS]\nbtnOn=1\nbtnOff=0\nbtnPlain=1\nbtnFraction=1.9\nbtnWord=abc\n"
                  "Low=0.3\nBroken=abc\nHigh=1.5\n");
    auto screen = Load(
        "<Screen>"
        "<Button name=\"btnOn\" outImgChecked=\"c.png\"/>"
        "<Button name=\"btnOff\" outImgChecked=\"c.png\"/>"
        "<Button name=\"btnMissing\" outImgChecked=\"c.png\"/>"
        "<Button name=\"btnPlain\" outImg=\"a.png\"/>"
        "<Button name=\"btnFraction\" outImgChecked=\"c.png\"/>"
        "<Button name=\"btnWord\" outImgChecked=\"c.png\"/>"
        "<Slider name=\"Low\"/><Slider name=\"Missing\"/><Slider name=\"Broken\"/>"
        "<Slider name=\"High\"/>"
        "</Screen>");
    EXPECT_EQ(screen->buttons[0].checked, 1);
    EXPECT_EQ(screen->buttons[1].checked, 0);
    EXPECT_EQ(screen->buttons[2].checked, 0);
    // A 1 is stored for btnPlain, but without outImgChecked it is no check box and the value is
    // ignored.
    EXPECT_EQ(screen->buttons[3].checked, 0);
    // 1.9 is cut to the whole number 1, and "abc" in the next line counts as 0.
    EXPECT_EQ(screen->buttons[4].checked, 1);
    EXPECT_EQ(screen->buttons[5].checked, 0);
    EXPECT_FLOAT_EQ(screen->sliders[0].value, 0.3f);
    // Only a missing key gives the start value 0.75. A key that holds no number gives 0 instead,
    // as for "Broken" below.
    EXPECT_EQ(screen->sliders[1].value, 0.75f);
    EXPECT_EQ(screen->sliders[2].value, 0.0f);
    // A stored value above 1 is taken over without being limited.
    EXPECT_FLOAT_EQ(screen->sliders[3].value, 1.5f);
}

TEST(LoadXMLMenu, FilesThatCannotBeReadKeepTheScreenAndLogFailed) {
    struct Case {
        const char* name;
        bool exists;
        std::string contents;
    } cases[] = {
        {"missing", false, ""},
        {"malformed", true, "<Screen><Button name=\"x\"></Screen>"},
        {"empty", true, ""},
        {"binary", true, std::string("\x01\xff\xfe\x00<\x80Screen", 13)},
        {"folder", true, ""},
        {"unquoted-value", true, "<Screen xc=0.5><Button name=\"b\"/></Screen>"},
        {"text-after-the-screen", true, "<Screen><Button name=\"b\"/></Screen>b"},
        {"repeated-attribute", true, "<Screen xc=\"0.5\" xc=\"0.2\"/>"},
        // Files cut off after the first byte of a UTF-8 character.
        {"cut-in-a-name", true, "<?xml version=\"1.0\"?>\n<Screen><Button na\xe2"},
        {"cut-in-a-value", true, "<Screen xc=\"0.5\" bgImage=\"Graphics\\menu\xf0"},
    };
    for (const Case& c : cases) {
        std::string path = std::string(c.name) + ".xml";
        if (c.name == std::string("folder")) {
            std::filesystem::create_directory(path);
        } else if (c.exists) {
            WriteTextFile(path, c.contents);
        }
        auto screen = FreshScreen();
        std::strcpy(screen->bgImage, "kept");
        screen->buttonCount = 1;
        EXPECT_FALSE(screen->LoadXMLMenu(path)) << c.name;
        EXPECT_EQ(screen->colour, -1) << c.name;
        EXPECT_EQ(screen->fade, 1.0f) << c.name;
        EXPECT_STREQ(screen->bgImage, "kept") << c.name;
        EXPECT_EQ(screen->buttonCount, 1) << c.name;
        std::string log = ReadTextFile("app.log");
        EXPECT_NE(log.find(" : Loading XML menu:  '" + path + "' ... FAILED\n"), std::string::npos)
            << c.name << "\n"
            << log;
    }
}

// The file is valid XML, so the load counts as successful and is logged as OK. The button lies
// under Menu and not under a Screen, so it is not taken.
TEST(LoadXMLMenu, FileWithoutScreenLoadsAsEmptyScreen) {
    bool loaded = false;
    auto screen = Load("<?xml version=\"1.0\"?><Menu><Button name=\"b\"/></Menu>", &loaded);
    EXPECT_TRUE(loaded);
    EXPECT_EQ(screen->buttonCount, 0);
    EXPECT_EQ(screen->colour, -1);
    EXPECT_NE(ReadTextFile("app.log").find("Loading XML menu:  'menu.xml' ... OK\n"),
              std::string::npos);
}

TEST(LoadXMLMenu, GamePathsAreFoundWithBackslashesAndAnyLetterCase) {
    WriteTextFile("Menu/English/menu-main.xml", "<Screen><Button name=\"btnA\"/></Screen>");
    auto screen = FreshScreen();
    // The file was written as Menu/English/menu-main.xml. Folders and file name are asked for in
    // other letter cases and with backslashes, which must work on systems where both make a
    // difference.
    EXPECT_TRUE(screen->LoadXMLMenu(std::string("menu\\ENGLISH\\Menu-Main.xml")));
    EXPECT_EQ(screen->buttonCount, 1);
    // The log shows the path as the caller wrote it, not the one found on disk.
    EXPECT_NE(
        ReadTextFile("app.log").find("Loading XML menu:  'menu\\ENGLISH\\Menu-Main.xml' ... OK"),
        std::string::npos);
}

// Names, actions and image names keep 39 characters of the 300, and the texts of text items and
// edit fields keep 99. Each long value is paired with a short one or a state field in the same
// item or screen, which would be damaged if the copy ran past its end.
TEST(LoadXMLMenu, OverlongTextsAreCutToTheirFieldsWithoutTouchingNeighbours) {
    std::string longName(300, 'n');
    std::string longText(300, 't');
    auto screen =
        Load("<Screen bgImage=\"" + longName + "\" clickSound=\"c\">" + "<Button name=\"" +
             longName + "\" radioGroup=\"g\" action=\"" + longName + "\" xc=\"0.5\"/>" +
             "<Text name=\"n\" text=\"" + longText + "\" align=\"left\"/>" +
             "<Edit name=\"e\" text=\"" + longText + "\" align=\"right\"/></Screen>");
    EXPECT_EQ(std::string(screen->bgImage), std::string(39, 'n'));
    EXPECT_STREQ(screen->clickSound, "c");
    EXPECT_EQ(std::string(screen->buttons[0].name), std::string(39, 'n'));
    EXPECT_STREQ(screen->buttons[0].radioGroup, "g");
    EXPECT_EQ(std::string(screen->buttons[0].action), std::string(39, 'n'));
    // This field is set by loading and not by the XML, so it shows that the long action did not
    // spill into the state.
    EXPECT_EQ(screen->buttons[0].over, 0);
    EXPECT_EQ(std::string(screen->texts[0].text), std::string(99, 't'));
    EXPECT_STREQ(screen->texts[0].align, "left");
    EXPECT_EQ(std::string(screen->edits[0].text), std::string(99, 't'));
    EXPECT_STREQ(screen->edits[0].align, "right");
}

// Both files are loaded into one screen object, as happens when a screen is used again. The Load
// helper would not do here, since it makes a new screen each time.
TEST(LoadXMLMenu, ReloadingResetsItemStatesButKeepsAbsentAttributes) {
    WriteTextFile("first.xml",
                  "<Screen bgImage=\"bg\"><Button name=\"b\" xc=\"0.3\" text=\"Label\"/>"
                  "<Slider name=\"s\" xc=\"0.2\"/></Screen>");
    WriteTextFile("second.xml", "<Screen><Button name=\"c\"/><Slider name=\"t\"/></Screen>");
    auto screen = FreshScreen();
    ASSERT_TRUE(screen->LoadXMLMenu("first.xml"));
    // Sets states that differ from the starting ones, so the second load has something to reset.
    screen->buttons[0].checked = 1;
    screen->buttons[0].over = 1;
    screen->buttons[0].enabled = 0;
    screen->sliders[0].value = 0.1f;
    ASSERT_TRUE(screen->LoadXMLMenu("second.xml"));
    const MenuButton& b = screen->buttons[0];
    EXPECT_STREQ(b.name, "c");
    // Button 0 is now "c", but its file gives neither text nor xc, so both remain from "b". A menu
    // file that needs an empty text or a 0 in a reused screen has to write it out.
    EXPECT_STREQ(b.text, "Label");
    EXPECT_FLOAT_EQ(b.xc, 0.3f);
    EXPECT_EQ(b.checked, 0);
    EXPECT_EQ(b.over, 0);
    EXPECT_EQ(b.enabled, 1);
    EXPECT_STREQ(screen->bgImage, "bg");
    EXPECT_FLOAT_EQ(screen->sliders[0].xc, 0.2f);
    // Back at the start value, as no setting is stored for "t", and not the 0.1 set above.
    EXPECT_EQ(screen->sliders[0].value, 0.75f);
}
