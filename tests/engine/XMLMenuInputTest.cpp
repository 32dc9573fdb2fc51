// The menu screens answering the pointer and the keys.
#include <gtest/gtest.h>

#include <string>

#include "engine/MenuTestSupport.h"
#include "engine/Settings.h"
#include "engine/XMLMenu.h"

namespace {

// Sends pointer moves, clicks and keys to loaded menus and checks the answer, the item states, the
// sounds and what is saved. Move, Click, Type and KeyDown return the action of the item that
// reacted, or an empty string. Check boxes and sliders save their state in the OPTIONS section,
// which Option reads back from the settings. A slider answers the pointer only after the screen
// has been drawn once, because drawing gives its track a size, so the slider tests call DrawMenu
// before they use it.
const char kSounds[] = "clickSound=\"Sound\\click.wav\" overSound=\"Sound\\over.wav\"";
const char kClick[] = "Sound\\click";
const char kOver[] = "Sound\\over";

// Gives the saved text, or "<missing>" when nothing is stored. ReadSetting also returns false for
// an empty value, so the two cases look alike here.
std::string Option(const char* key) {
    char value[255] = "";
    return ReadSetting("OPTIONS", key, value) ? value : "<missing>";
}

// A button 200 by 75 pixels: x 300..500, y 262.5..337.5.
std::string ButtonAt(const std::string& name, const std::string& more = "") {
    return "<Button name=\"" + name + "\" xc=\"0.5\" yc=\"0.5\" width=\"0.25\" height=\"0.125\" " +
           "action=\"proc" + name + "\" " + more + "/>";
}

// A slider whose track image is 160 by 20 pixels, centred on the window.
const char kSlider[] =
    "<Slider name=\"MusicVolume\" xc=\"0.5\" yc=\"0.5\" outSliderImg=\"track.tga\" "
    "overSliderImg=\"track.tga\" outThumbImg=\"thumb.tga\" overThumbImg=\"thumb.tga\" "
    "action=\"procMusicMode\"/>";

}  // namespace

using MenuButtonInput = MenuScreenTest;
using MenuSliderInput = MenuScreenTest;
using MenuEditInput = MenuScreenTest;

TEST_F(MenuButtonInput, PixelBoundsAreExclusiveOnEverySide) {
    Load(kSounds, ButtonAt("A"));
    // The edges themselves are outside: 301 to 499 hits, 300 and 500 miss. The vertical edges
    // 262.5 and 337.5 act like the whole pixels 262 and 337, which is why 337 misses although it
    // is less than 337.5.
    struct Case {
        int x, y;
        bool over;
    } cases[] = {
        {300, 300, false}, {301, 300, true},   {499, 300, true}, {500, 300, false},
        {400, 262, false}, {400, 263, true},   {400, 336, true}, {400, 337, false},
        {-5, -5, false},   {2000, 300, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsOverButton(screen->buttons[0], c.x, c.y), c.over) << c.x << "," << c.y;
        EXPECT_EQ(Click(c.x, c.y), c.over ? "procA" : "") << c.x << "," << c.y;
    }
}

TEST_F(MenuButtonInput, HoverSoundPlaysOncePerEntry) {
    Load(kSounds, ButtonAt("A"));
    EXPECT_EQ(Move(100, 100), "");
    EXPECT_EQ(sounds->PlaysOf(kOver), 0);
    EXPECT_EQ(Move(400, 300), "");
    EXPECT_EQ(screen->buttons[0].over, 1);
    // Moves within the button must stay silent, as the sound belongs to the change from outside to
    // inside. Leaving clears the over flag, which is what lets the next entry sound again.
    Move(410, 310);
    Move(420, 300);
    EXPECT_EQ(sounds->PlaysOf(kOver), 1);
    Move(100, 100);
    EXPECT_EQ(screen->buttons[0].over, 0);
    Move(400, 300);
    EXPECT_EQ(sounds->PlaysOf(kOver), 2);
    EXPECT_EQ(sounds->PlaysOf(kClick), 0);
}

TEST_F(MenuButtonInput, ScreenWithoutSoundsIsSilent) {
    Load("", ButtonAt("A"));
    Move(400, 300);
    EXPECT_EQ(Click(400, 300), "procA");
    EXPECT_TRUE(sounds->plays.empty());
}

TEST_F(MenuButtonInput, CheckBoxClicksToggleAndAreRemembered) {
    // The checked image is what makes this button a check box. Its state is saved under the
    // button's own name, as "1" or "0".
    Load(kSounds, ButtonAt("btnFullScreen", "outImgChecked=\"on.tga\""));
    EXPECT_EQ(Click(400, 300), "procbtnFullScreen");
    EXPECT_EQ(screen->buttons[0].checked, 1);
    EXPECT_EQ(Option("btnFullScreen"), "1");
    EXPECT_EQ(Click(400, 300), "procbtnFullScreen");
    EXPECT_EQ(screen->buttons[0].checked, 0);
    EXPECT_EQ(Option("btnFullScreen"), "0");
    EXPECT_EQ(sounds->PlaysOf(kClick), 2);
}

TEST_F(MenuButtonInput, PlainButtonClickChangesNoStateAndWritesNothing) {
    Load(kSounds, ButtonAt("btnPlain"));
    EXPECT_EQ(Click(400, 300), "procbtnPlain");
    EXPECT_EQ(screen->buttons[0].checked, 0);
    EXPECT_EQ(Option("btnPlain"), "<missing>");
}

TEST_F(MenuButtonInput, RadioClickChecksItAndUnchecksItsGroup) {
    // btnOther stands between the members of groupDifficulty on purpose, so that a position in the
    // file and an index in the group differ.
    Load(kSounds,
         "<Button name=\"btnEasy\" radioGroup=\"groupDifficulty\" xc=\"0.2\" yc=\"0.5\" "
         "width=\"0.1\" height=\"0.1\" action=\"procEasy\"/>"
         "<Button name=\"btnOther\" radioGroup=\"groupOther\" xc=\"0.8\" yc=\"0.8\" "
         "width=\"0.1\" height=\"0.1\" action=\"procOther\"/>"
         "<Button name=\"btnNormal\" radioGroup=\"groupDifficulty\" xc=\"0.4\" yc=\"0.5\" "
         "width=\"0.1\" height=\"0.1\" action=\"procNormal\"/>"
         "<Button name=\"btnHard\" radioGroup=\"groupDifficulty\" xc=\"0.6\" yc=\"0.5\" "
         "width=\"0.1\" height=\"0.1\" action=\"procHard\"/>");
    // A button's centre in pixels is xc * 800 and yc * 600, here 0.8 and 0.8.
    EXPECT_EQ(Click(640, 480), "procOther");
    EXPECT_EQ(Click(160, 300), "procEasy");
    EXPECT_EQ(Click(480, 300), "procHard");
    // The index counts members of the named group only: btnHard is the fourth button of the file
    // but the third of its group, so it is 2.
    EXPECT_EQ(screen->GetRadioGroupIndex("groupDifficulty"), 2);
    EXPECT_EQ(screen->buttons[0].checked, 0);
    // The clicks in groupDifficulty leave the choice made in the other group alone.
    EXPECT_EQ(screen->buttons[1].checked, 1);
    EXPECT_EQ(Click(320, 300), "procNormal");
    EXPECT_EQ(screen->GetRadioGroupIndex("groupDifficulty"), 1);
    // Unlike a check box, a radio button does not save its choice when clicked.
    EXPECT_EQ(Option("btnNormal"), "<missing>");
}

TEST_F(MenuButtonInput, OverlappingButtonsHoverTogetherButOnlyTheFirstTakesTheClick) {
    // Both buttons cover the same pixels. Hovering marks every button under the pointer, while a
    // click ends at the first in file order, so B stays unchecked and one sound plays.
    Load(kSounds,
         ButtonAt("A", "outImgChecked=\"c.tga\"") + ButtonAt("B", "outImgChecked=\"c.tga\""));
    Move(400, 300);
    EXPECT_EQ(screen->buttons[0].over, 1);
    EXPECT_EQ(screen->buttons[1].over, 1);
    EXPECT_EQ(Click(400, 300), "procA");
    EXPECT_EQ(screen->buttons[0].checked, 1);
    EXPECT_EQ(screen->buttons[1].checked, 0);
    EXPECT_EQ(sounds->PlaysOf(kClick), 1);
}

TEST_F(MenuButtonInput, DisabledButtonsNeitherHoverNorTakeClicks) {
    Load(kSounds, ButtonAt("A") + ButtonAt("B"));
    screen->buttons[0].enabled = 0;
    Move(400, 300);
    EXPECT_EQ(screen->buttons[0].over, 0);
    // The disabled button lets the click through to the one it shares its place with.
    EXPECT_EQ(Click(400, 300), "procB");
}

TEST_F(MenuButtonInput, OtherMessagesChangeNothing) {
    Load(kSounds, ButtonAt("A", "outImgChecked=\"c.tga\""));
    // The point lies inside the button, so a handler that looked at the position without checking
    // the message code would hover or toggle it.
    for (uint32_t code : {0u, 257u, 514u, 516u, 522u}) {
        EXPECT_EQ(screen->HandleMenuMessage(Message(code, 8, 400, 300)), std::string()) << code;
    }
    EXPECT_EQ(screen->buttons[0].over, 0);
    EXPECT_EQ(screen->buttons[0].checked, 0);
    EXPECT_TRUE(sounds->plays.empty());
}

TEST_F(MenuSliderInput, ClickOnTheMiddleOfATrackSetsHalf) {
    WriteTgaFile("track.tga", 160, 20);
    WriteTgaFile("thumb.tga", 16, 24);
    Load(kSounds, kSlider);
    // The track has no size before it is drawn.
    EXPECT_EQ(Click(400, 300), "");
    // Drawing stores the track's size, 160 / 800 = 0.2 of the window, and from here on the same
    // click lands.
    screen->DrawMenu();
    EXPECT_FLOAT_EQ(screen->sliders[0].trackWidth, 0.2f);
    EXPECT_EQ(Click(400, 300), "procMusicMode");
    // The value is the distance from the track's left edge over its width: (400 - 320) / 160 =
    // 0.5. It is saved with six decimals.
    EXPECT_NEAR(screen->sliders[0].value, 0.5f, 1e-6f);
    EXPECT_EQ(Option("MusicVolume"), "0.500000");
    EXPECT_EQ(sounds->PlaysOf(kClick), 1);
    // A click alone does not mark the slider as hovered; that takes a move.
    EXPECT_EQ(screen->sliders[0].over, 0);

    EXPECT_EQ(Click(321, 300), "procMusicMode");
    EXPECT_NEAR(screen->sliders[0].value, 1.0f / 160.0f, 1e-6f);
    // -1 means the point is off the track. The edges are outside on all sides, so 320 and 480
    // miss, and so does 290, the top of the 20 pixel high track, while 291 hits.
    EXPECT_FLOAT_EQ(GetSliderPosition(screen->sliders[0], 320, 300), -1.0f);
    EXPECT_FLOAT_EQ(GetSliderPosition(screen->sliders[0], 480, 300), -1.0f);
    EXPECT_FLOAT_EQ(GetSliderPosition(screen->sliders[0], 400, 290), -1.0f);
    EXPECT_FLOAT_EQ(GetSliderPosition(screen->sliders[0], 400, 291), 0.5f);
}

TEST_F(MenuSliderInput, MovesSetTheValueOnlyWhileTheLeftButtonIsHeld) {
    WriteTgaFile("track.tga", 160, 20);
    WriteTgaFile("thumb.tga", 16, 24);
    Load(kSounds, kSlider);
    screen->DrawMenu();

    EXPECT_EQ(Move(430, 300), "");
    EXPECT_EQ(screen->sliders[0].over, 1);
    // The slider starts at 0.75 and must keep it. Had this move counted as a drag, the value would
    // be (430 - 320) / 160 = 0.6875.
    EXPECT_EQ(screen->sliders[0].value, 0.75f);
    EXPECT_EQ(Option("MusicVolume"), "<missing>");
    EXPECT_EQ(sounds->PlaysOf(kOver), 1);

    Sexy::SetKeyDown(Sexy::KEYCODE_LBUTTON, true);
    // The pointer was already over the track, so the drag sets (360 - 320) / 160 = 0.25 and saves
    // it without a second hover sound or a click sound.
    EXPECT_EQ(Move(360, 300), "procMusicMode");
    EXPECT_NEAR(screen->sliders[0].value, 0.25f, 1e-6f);
    EXPECT_EQ(Option("MusicVolume"), "0.250000");
    EXPECT_EQ(sounds->PlaysOf(kOver), 1);
    EXPECT_EQ(sounds->PlaysOf(kClick), 0);

    // Leaving the track with the button still held keeps the last value instead of running to the
    // end of the track. Coming back resumes the drag and counts as a new entry for the hover
    // sound.
    EXPECT_EQ(Move(100, 300), "");
    EXPECT_EQ(screen->sliders[0].over, 0);
    EXPECT_NEAR(screen->sliders[0].value, 0.25f, 1e-6f);
    EXPECT_EQ(Move(400, 300), "procMusicMode");
    EXPECT_EQ(sounds->PlaysOf(kOver), 2);
}

TEST_F(MenuSliderInput, RememberedValueComesBackAtTheNextLoad) {
    WriteTgaFile("track.tga", 160, 20);
    WriteTgaFile("thumb.tga", 16, 24);
    Load(kSounds, kSlider);
    screen->DrawMenu();
    Click(360, 300);
    // A second menu object built from the same XML shares no state with the first, so the 0.25 can
    // only come from the saved setting.
    auto next = std::make_unique<CXMLMenu>();
    ASSERT_TRUE(next->LoadXMLMenu("menu.xml"));
    EXPECT_NEAR(next->GetSliderValue("MusicVolume"), 0.25f, 1e-6f);
}

TEST_F(MenuEditInput, TypingStopsAtMaxlenAndAtTwentyCharacters) {
    // A limit of 10.9 is cut to 10, a limit of 30 is held to 20, and a field without maxlen
    // accepts no typing.
    Load("",
         "<Edit name=\"ten\" maxlen=\"10.9\"/><Edit name=\"thirty\" maxlen=\"30\"/>"
         "<Edit name=\"none\"/>");
    // Each character goes to all active fields at once, so one run of 40 letters fills both fields
    // up to their own limits.
    for (int i = 0; i < 40; ++i) EXPECT_EQ(Type(static_cast<char>('a' + i % 26)), "");
    EXPECT_STREQ(screen->GetEditText("ten"), "abcdefghij");
    EXPECT_STREQ(screen->GetEditText("thirty"), "abcdefghijklmnopqrst");
    EXPECT_STREQ(screen->GetEditText("none"), "");
}

TEST_F(MenuEditInput, BackspaceTakesFromTheFirstActiveFieldWithText) {
    // The first field is active but has no text, and the second has text but is switched off
    // below, so backspace has to pass over both to reach "Bob".
    Load("",
         "<Edit name=\"empty\" maxlen=\"0\"/><Edit name=\"off\" text=\"xyz\" maxlen=\"9\"/>"
         "<Edit name=\"name\" text=\"Bob\" maxlen=\"9\"/>");
    screen->edits[1].active = 0;
    EXPECT_EQ(KeyDown(Sexy::KEYCODE_BACK), "");
    EXPECT_STREQ(screen->GetEditText("name"), "Bo");
    EXPECT_STREQ(screen->GetEditText("off"), "xyz");
    KeyDown(Sexy::KEYCODE_BACK);
    KeyDown(Sexy::KEYCODE_BACK);
    // Two characters were left, so this press meets an empty field. It must change nothing, and
    // must not turn to the inactive field instead.
    KeyDown(Sexy::KEYCODE_BACK);
    EXPECT_STREQ(screen->GetEditText("name"), "");
    EXPECT_STREQ(screen->GetEditText("off"), "xyz");
    KeyDown(Sexy::KEYCODE_DELETE);
    EXPECT_STREQ(screen->GetEditText("off"), "xyz");
}

TEST_F(MenuEditInput, ControlCharactersAndInactiveFieldsTakeNothing) {
    Load("", "<Edit name=\"a\" text=\"ab\" maxlen=\"9\"/><Edit name=\"b\" maxlen=\"9\"/>");
    screen->edits[1].active = 0;
    for (char c : {'\b', '\r', '\x1b'}) EXPECT_EQ(Type(c), "");
    EXPECT_STREQ(screen->GetEditText("a"), "ab");
    Type('c');
    // A byte above 127 is negative where char is signed, so a plain test for values below a blank
    // would wrongly drop it as a control character.
    Type('\xe9');
    EXPECT_STREQ(screen->GetEditText("a"), "abc\xe9");
    EXPECT_STREQ(screen->GetEditText("b"), "");
    // Keys other than backspace change no field.
    EXPECT_EQ(KeyDown('A'), "");
    EXPECT_STREQ(screen->GetEditText("a"), "abc\xe9");
}
