#pragma once
// A menu screen read from its XML file, and the game's twelve screens.
#include <cstdint>
#include <string>

#include "engine/InputMessage.h"
#include "engine/MenuItems.h"

constexpr int kMaxMenuButtons = 50;
constexpr int kMaxMenuTexts = 20;
constexpr int kMaxMenuImages = 20;
constexpr int kMaxMenuSliders = 5;
constexpr int kMaxMenuEdits = 3;

// One menu screen, read from its XML file: a background, click and hover
// sounds, and its buttons, texts, images, sliders and edit fields. It owns no
// resources (images and sounds are named by file), so screens can be static.
// Only the first count entries of each item array are in use.
class CXMLMenu {
public:
    virtual ~CXMLMenu() = default;

    // Fills the screen from the XML file at the game path, then restores the
    // check boxes and sliders remembered in "config.ini" [OPTIONS]. False
    // when the file cannot be read or parsed; the screen then keeps what it
    // had.
    bool LoadXMLMenu(const char* path);
    bool LoadXMLMenu(const std::string& path);

    void DrawMenu();
    // The action of the button or slider the message used, else "". The
    // text is the item's own field.
    const char* HandleMenuMessage(const InputMessage& message);

    bool IsButtonChecked(const char* name) const;
    // Sets every button of the name, applies its radio group and remembers
    // the state in "config.ini".
    void SetButtonChecked(const char* name, int value);
    // Checks the button and unchecks the others of its radio group.
    void CheckRadioButton(int index);
    // The position of the checked button among the group's buttons, or -1.
    int GetRadioGroupIndex(const char* group) const;
    bool CopyButton(const char* name, MenuButton* out) const;
    // Removes the first button whose name contains the text.
    bool RemoveButton(const char* text);
    // Appends the button and applies its radio group; false on a full screen.
    bool AddButton(MenuButton button);
    float GetSliderValue(const char* name) const;
    void SetEditText(const char* name, const char* text);
    // The text of the first edit field of the name, as it is being typed;
    // null when there is none.
    char* GetEditText(const char* name);
    float GetTextItemX(const char* name) const;
    float GetTextItemY(const char* name) const;
    float GetTextItemSize(const char* name) const;

    // The tint of everything the screen draws, from colour and fade.
    uint32_t DrawColour() const;

    char bgImage[kMenuNameSize] = {};
    float xc = 0.0f, yc = 0.0f, width = 0.0f, height = 0.0f;
    char clickSound[kMenuNameSize] = {};
    char overSound[kMenuNameSize] = {};
    MenuButton buttons[kMaxMenuButtons] = {};
    int32_t buttonCount = 0;
    MenuText texts[kMaxMenuTexts] = {};
    int32_t textCount = 0;
    MenuImage images[kMaxMenuImages] = {};
    int32_t imageCount = 0;
    MenuSlider sliders[kMaxMenuSliders] = {};
    int32_t sliderCount = 0;
    MenuEdit edits[kMaxMenuEdits] = {};
    int32_t editCount = 0;
    int32_t colour = 0;  // ARGB; -1 after loading
    float fade = 0.0f;   // factor on the alpha of colour; 1.0 after loading

private:
    const char* HandleButtons(const InputMessage& message);
    const char* HandleSliders(const InputMessage& message);
    const char* HandleEdits(const InputMessage& message);
    void PlaySound(const char* path) const;
    void DrawButton(MenuButton& button, int32_t tint);
    void DrawSlider(MenuSlider& slider, int32_t tint);
    const MenuButton* FindButton(const char* name) const;
    const MenuText* FindText(const char* name) const;
};

// Whether the client pixel x, y lies inside the button; the rectangle's
// first and last pixel rows and columns are outside.
bool IsOverButton(const MenuButton& button, int x, int y);
// The mouse's position 0..1 along the slider's track, or -1.0 off the track.
float GetSliderPosition(const MenuSlider& slider, int x, int y);

// The game's menu screens, loaded by the application in this order; the
// rest stay empty.
enum MenuScreenId {
    MAIN_MENU_SCREEN = 0,
    GAME_OVER_SCREEN = 1,
    HIGH_SCORES_SCREEN = 2,
    PAUSE_SCREEN = 3,
    OPTIONS_SCREEN = 4,
    MAP_SCREEN = 5,
    CLEAR_CONFIRMATION_SCREEN = 6,
    GAME_COMPLETE_SCREEN = 7,
    INTRO_SCREEN = 8,
    EDIT_PLAYER_SCREEN = 9,
    SELECT_PLAYER_SCREEN = 10,
    CREDITS_SCREEN = 11,
};
constexpr int kLoadedMenuScreenCount = 12;
constexpr int kMenuScreenCount = 20;

extern CXMLMenu gMenuScreens[kMenuScreenCount];
