// The items of a menu screen: buttons, texts, images, sliders and edits.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Settings.h"
#include "engine/TextCell.h"
#include "engine/XMLMenu.h"
#include "support/TempFolder.h"

namespace {

std::unique_ptr<CXMLMenu> Load(const std::string& items) {
    WriteTextFile("menu.xml", "<Screen>" + items + "</Screen>");
    auto screen = std::make_unique<CXMLMenu>();
    // EXPECT rather than ASSERT, since ASSERT returns without a value and so cannot be used in a
    // function that returns one.
    EXPECT_TRUE(screen->LoadXMLMenu("menu.xml"));
    return screen;
}

std::string Option(const char* key) {
    char value[255] = "";
    return ReadSetting("OPTIONS", key, value) ? value : "<missing>";
}

// The difficulty group with a foreign button between its members.
const char kDifficultyButtons[] =
    "<Button name=\"btnEasy\" radioGroup=\"groupDifficulty\"/>"
    "<Button name=\"btnOther\" radioGroup=\"groupOther\"/>"
    "<Button name=\"btnNormal\" radioGroup=\"groupDifficulty\"/>"
    "<Button name=\"btnPlain\"/>"
    "<Button name=\"btnHard\" radioGroup=\"groupDifficulty\"/>";

}  // namespace

TEST(MenuRadioGroups, CheckingOneUnchecksTheRestOfItsGroupOnly) {
    auto screen = Load(kDifficultyButtons);
    // -1 stands for a group with nothing checked, and below also for a group that does not exist.
    EXPECT_EQ(screen->GetRadioGroupIndex("groupDifficulty"), -1);
    screen->CheckRadioButton(1);
    // Button 4 of the list is btnHard, the third member of its group, hence index 2 below.
    screen->CheckRadioButton(4);
    EXPECT_EQ(screen->GetRadioGroupIndex("groupDifficulty"), 2);
    screen->CheckRadioButton(2);
    EXPECT_EQ(screen->GetRadioGroupIndex("groupDifficulty"), 1);
    EXPECT_EQ(screen->buttons[4].checked, 0);
    // The button of groupOther was checked first and stays so, although it lies between the
    // difficulty buttons.
    EXPECT_EQ(screen->buttons[1].checked, 1);
    EXPECT_EQ(screen->GetRadioGroupIndex("groupOther"), 0);
    EXPECT_EQ(screen->GetRadioGroupIndex("groupMissing"), -1);
    // Group names are compared with their letter case.
    EXPECT_EQ(screen->GetRadioGroupIndex("groupdifficulty"), -1);
    // Nothing of this is remembered in the settings.
    EXPECT_EQ(Option("btnNormal"), "<missing>");
}

TEST(MenuRadioGroups, ButtonsWithoutGroupAndIndexesOutsideTheListAreIgnored) {
    auto screen = Load(kDifficultyButtons);
    // 3 is btnPlain, which has no group. 5 is the first position past the five loaded buttons, 49
    // the last place of the full list of 50, and the others lie outside it.
    for (int index : {3, -1, 5, 49, 50, 1000}) screen->CheckRadioButton(index);
    for (int i = 0; i < screen->buttonCount; ++i) EXPECT_EQ(screen->buttons[i].checked, 0) << i;
}

// Names need not be unique. Both buttons called btnSound follow the call, and they share one key
// in the settings.
TEST(SetButtonChecked, SetsEveryButtonOfTheNameAndRemembersIt) {
    auto screen = Load(
        "<Button name=\"btnSound\" outImgChecked=\"c.png\"/>"
        "<Button name=\"btnOther\" outImgChecked=\"c.png\"/>"
        "<Button name=\"btnSound\" outImgChecked=\"c.png\"/>");
    screen->SetButtonChecked("btnSound", 1);
    EXPECT_EQ(screen->buttons[0].checked, 1);
    EXPECT_EQ(screen->buttons[1].checked, 0);
    EXPECT_EQ(screen->buttons[2].checked, 1);
    EXPECT_TRUE(screen->IsButtonChecked("btnSound"));
    EXPECT_EQ(Option("btnSound"), "1");
    screen->SetButtonChecked("btnSound", 0);
    EXPECT_FALSE(screen->IsButtonChecked("btnSound"));
    EXPECT_EQ(Option("btnSound"), "0");
    EXPECT_EQ(Option("btnOther"), "<missing>");
}

// For a radio button the call selects it whatever the value is, and so unchecks btnEasy. The
// setting receives the state that results, 1, and not the 0 that was passed.
TEST(SetButtonChecked, ZeroOnARadioButtonLeavesItCheckedAndWritesOne) {
    auto screen = Load(kDifficultyButtons);
    screen->CheckRadioButton(0);
    screen->SetButtonChecked("btnHard", 0);
    EXPECT_EQ(screen->buttons[4].checked, 1);
    EXPECT_EQ(screen->buttons[0].checked, 0);
    EXPECT_EQ(screen->GetRadioGroupIndex("groupDifficulty"), 2);
    EXPECT_EQ(Option("btnHard"), "1");
}

TEST(IsButtonChecked, TrueWhenAnyButtonOfTheNameIsChecked) {
    auto screen = Load("<Button name=\"b\"/><Button name=\"b\"/><Button name=\"c\"/>");
    EXPECT_FALSE(screen->IsButtonChecked("b"));
    // Only the second button of the name is checked, so a search that stopped at the first would
    // answer false.
    screen->buttons[1].checked = 1;
    EXPECT_TRUE(screen->IsButtonChecked("b"));
    EXPECT_FALSE(screen->IsButtonChecked("B"));
    EXPECT_FALSE(screen->IsButtonChecked("c"));
}

// Matches any name that contains the text, so "xbtnPlayerNx" goes as well, while "btnPlayer" lacks
// the N and stays. Each call removes one button and the later ones move up, which keeps the list
// in order and without gaps, but changes the positions of the buttons behind it.
TEST(MenuButtonList, RemoveButtonTakesTheFirstNameContainingTheText) {
    auto screen = Load(
        "<Button name=\"btnOk\"/><Button name=\"btnPlayerN1\"/><Button name=\"btnCancel\"/>"
        "<Button name=\"btnPlayerN2\"/><Button name=\"xbtnPlayerNx\"/><Button "
        "name=\"btnPlayer\"/>");
    ASSERT_TRUE(screen->RemoveButton("btnPlayerN"));
    ASSERT_EQ(screen->buttonCount, 5);
    EXPECT_STREQ(screen->buttons[1].name, "btnCancel");
    EXPECT_STREQ(screen->buttons[2].name, "btnPlayerN2");
    // Starts at 1 for the removal above.
    int removed = 1;
    while (screen->RemoveButton("btnPlayerN")) ++removed;
    EXPECT_EQ(removed, 3);
    ASSERT_EQ(screen->buttonCount, 3);
    EXPECT_STREQ(screen->buttons[0].name, "btnOk");
    EXPECT_STREQ(screen->buttons[1].name, "btnCancel");
    EXPECT_STREQ(screen->buttons[2].name, "btnPlayer");
}

TEST(MenuButtonList, CopyAndAddButtonRebuildAGroup) {
    auto screen = Load(kDifficultyButtons);
    screen->CheckRadioButton(0);
    MenuButton copy{};
    EXPECT_FALSE(screen->CopyButton("btnMissing", &copy));
    // A failed copy leaves the target as it was.
    EXPECT_STREQ(copy.name, "");
    ASSERT_TRUE(screen->CopyButton("btnNormal", &copy));
    EXPECT_STREQ(copy.radioGroup, "groupDifficulty");
    // The copy still carries the group of btnNormal, so adding it under a new name extends that
    // group.
    CopyText(copy.name, "btnExtra");
    ASSERT_TRUE(screen->AddButton(copy));
    ASSERT_EQ(screen->buttonCount, 6);
    EXPECT_STREQ(screen->buttons[5].name, "btnExtra");
    // The copy was unchecked, yet adding a button with a group selects it and unchecks btnEasy. As
    // the fourth member of the group it has index 3.
    EXPECT_EQ(screen->buttons[5].checked, 1);
    EXPECT_EQ(screen->buttons[0].checked, 0);
    EXPECT_EQ(screen->GetRadioGroupIndex("groupDifficulty"), 3);

    MenuButton plain{};
    CopyText(plain.name, "btnPlain2");
    ASSERT_TRUE(screen->AddButton(plain));
    EXPECT_EQ(screen->buttons[6].checked, 0);
    EXPECT_EQ(screen->buttons[5].checked, 1);
}

// 49 loaded buttons leave one free place. The refused button changes neither the count nor the
// last entry.
TEST(MenuButtonList, AddButtonRefusesTheFiftyFirst) {
    std::string items;
    for (int i = 0; i < 49; ++i) items += "<Button name=\"b\"/>";
    auto screen = Load(items);
    MenuButton button{};
    CopyText(button.name, "last");
    EXPECT_TRUE(screen->AddButton(button));
    CopyText(button.name, "extra");
    EXPECT_FALSE(screen->AddButton(button));
    EXPECT_EQ(screen->buttonCount, 50);
    EXPECT_STREQ(screen->buttons[49].name, "last");
}

// With repeated names the getters read the first item, while SetEditText changes each field of
// that name. Missing items give 0, except for GetEditText, which returns a null pointer that
// callers have to check for.
TEST(MenuItemLookups, NamedItemsAndTheirAbsence) {
    auto screen = Load(
        "<Slider name=\"MusicVolume\"/><Slider name=\"MusicVolume\"/>"
        "<Text name=\"txtWelcome\" xc=\"0.5\" yc=\"0.2\" size=\"0.06\"/>"
        "<Text name=\"txtWelcome\" xc=\"0.9\"/>"
        "<Edit name=\"editPlayer\" text=\"Bob\"/><Edit name=\"editPlayer\"/>"
        "<Edit name=\"editOther\" text=\"keep\"/>");
    screen->sliders[0].value = 0.25f;
    EXPECT_EQ(screen->GetSliderValue("MusicVolume"), 0.25f);
    EXPECT_FLOAT_EQ(screen->GetTextItemX("txtWelcome"), 0.5f);
    EXPECT_FLOAT_EQ(screen->GetTextItemY("txtWelcome"), 0.2f);
    EXPECT_FLOAT_EQ(screen->GetTextItemSize("txtWelcome"), 0.06f);
    EXPECT_STREQ(screen->GetEditText("editPlayer"), "Bob");
    // Compares addresses: the result points into the field itself, so it shows later changes of
    // the text and is valid only as long as the screen.
    EXPECT_EQ(screen->GetEditText("editPlayer"), screen->edits[0].text);

    EXPECT_EQ(screen->GetSliderValue("SfxVolume"), 0.0f);
    EXPECT_EQ(screen->GetTextItemX("txtGameType"), 0.0f);
    EXPECT_EQ(screen->GetTextItemY("txtGameType"), 0.0f);
    EXPECT_EQ(screen->GetTextItemSize("txtGameType"), 0.0f);
    EXPECT_EQ(screen->GetEditText("editMissing"), nullptr);

    screen->SetEditText("editPlayer", "");
    EXPECT_STREQ(screen->edits[0].text, "");
    EXPECT_STREQ(screen->edits[1].text, "");
    EXPECT_STREQ(screen->edits[2].text, "keep");
    screen->SetEditText("editPlayer", std::string(150, 'x').c_str());
    // 150 characters are cut to 99, and the alignment of this field and the name of the next one
    // stay intact.
    EXPECT_EQ(std::string(screen->edits[1].text), std::string(99, 'x'));
    EXPECT_STREQ(screen->edits[1].align, "");
    EXPECT_STREQ(screen->edits[2].name, "editOther");
}

// The second screen never went through LoadXMLMenu, so its colour differs from that of a loaded
// one.
TEST(MenuDrawColour, LoadedScreensDrawWithOpaqueWhite) {
    auto screen = Load("");
    EXPECT_EQ(screen->DrawColour(), 0x00FFFFFFu);
    CXMLMenu never;
    EXPECT_EQ(never.DrawColour(), 0x01000000u);
}
