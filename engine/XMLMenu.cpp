// A menu screen: read from XML, drawn, and answering the pointer and the keys.
#include "engine/XMLMenu.h"

#include <tinyxml2.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/BitmapFont.h"
#include "engine/GraphicsEngine.h"
#include "engine/Log.h"
#include "engine/MusicManager.h"
#include "engine/Settings.h"
#include "engine/TextCell.h"
#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "platform/Input.h"
#include "platform/KeyCodes.h"

CXMLMenu gMenuScreens[kMenuScreenCount];

namespace {

// An absent attribute leaves the field as it was; a longer value is cut to
// the field.
template <size_t N>
void ReadText(const tinyxml2::XMLElement& element, const char* attribute, char (&field)[N]) {
    if (const char* value = element.Attribute(attribute)) CopyText(field, value);
}

void ReadNumber(const tinyxml2::XMLElement& element, const char* attribute, float& field) {
    if (const char* value = element.Attribute(attribute)) {
        field = static_cast<float>(std::atof(value));
    }
}

void ReadScreen(const tinyxml2::XMLElement& element, CXMLMenu& screen) {
    ReadNumber(element, "xc", screen.xc);
    ReadNumber(element, "yc", screen.yc);
    ReadNumber(element, "width", screen.width);
    ReadNumber(element, "height", screen.height);
    ReadText(element, "bgImage", screen.bgImage);
    ReadText(element, "clickSound", screen.clickSound);
    ReadText(element, "overSound", screen.overSound);
}

void ReadItem(const tinyxml2::XMLElement& element, MenuButton& button) {
    ReadText(element, "name", button.name);
    ReadText(element, "radioGroup", button.radioGroup);
    ReadText(element, "text", button.text);
    ReadText(element, "align", button.align);
    ReadText(element, "stretch", button.stretch);
    ReadNumber(element, "xc", button.xc);
    ReadNumber(element, "yc", button.yc);
    ReadNumber(element, "width", button.width);
    ReadNumber(element, "height", button.height);
    ReadText(element, "outImg", button.outImg);
    ReadText(element, "overImg", button.overImg);
    ReadText(element, "outImgChecked", button.outImgChecked);
    ReadText(element, "overImgChecked", button.overImgChecked);
    ReadText(element, "action", button.action);
    button.over = 0;
    button.checked = 0;
    button.enabled = 1;
}

void ReadItem(const tinyxml2::XMLElement& element, MenuSlider& slider) {
    ReadText(element, "name", slider.name);
    ReadNumber(element, "xc", slider.xc);
    ReadNumber(element, "yc", slider.yc);
    ReadText(element, "outSliderImg", slider.outSliderImg);
    ReadText(element, "overSliderImg", slider.overSliderImg);
    ReadText(element, "outThumbImg", slider.outThumbImg);
    ReadText(element, "overThumbImg", slider.overThumbImg);
    ReadText(element, "action", slider.action);
    slider.over = 0;
    slider.enabled = 1;
    slider.value = 0.75f;
}

void ReadItem(const tinyxml2::XMLElement& element, MenuEdit& edit) {
    ReadText(element, "name", edit.name);
    ReadText(element, "text", edit.text);
    ReadText(element, "align", edit.align);
    ReadNumber(element, "xc", edit.xc);
    ReadNumber(element, "yc", edit.yc);
    ReadNumber(element, "size", edit.size);
    ReadNumber(element, "maxlen", edit.maxlen);
    edit.active = 1;
}

void ReadItem(const tinyxml2::XMLElement& element, MenuImage& image) {
    ReadText(element, "stretch", image.stretch);
    ReadNumber(element, "xc", image.xc);
    ReadNumber(element, "yc", image.yc);
    ReadNumber(element, "width", image.width);
    ReadNumber(element, "height", image.height);
    ReadText(element, "img", image.img);
}

void ReadItem(const tinyxml2::XMLElement& element, MenuText& text) {
    ReadText(element, "name", text.name);
    ReadText(element, "text", text.text);
    ReadText(element, "align", text.align);
    ReadNumber(element, "xc", text.xc);
    ReadNumber(element, "yc", text.yc);
    ReadNumber(element, "size", text.size);
}

// Reads the screen's direct children of one kind, in document order, up to
// the table's size; returns how many were taken.
template <typename Item, size_t N>
int32_t ReadItems(const tinyxml2::XMLElement* screen, const char* kind, Item (&items)[N]) {
    if (!screen) return 0;
    int32_t count = 0;
    for (const tinyxml2::XMLElement* element = screen->FirstChildElement(kind);
         element && count < static_cast<int32_t>(N); element = element->NextSiblingElement(kind)) {
        ReadItem(*element, items[count]);
        ++count;
    }
    return count;
}

// A folder opens as a file but holds no document.
bool IsRegularFile(const std::string& file) {
    std::error_code error;
    // The overload with an error code returns false for a path that cannot be examined, where the
    // other one would throw.
    return std::filesystem::is_regular_file(file, error);
}

// An empty action differs from null: it ends the handling of a message, while null lets the next
// handler see it.
const char kNoAction[] = "";

// The longest text an edit field takes, whatever its maxlen says.
constexpr size_t kEditTypingLimit = 20;

bool IsNative(const char* stretch) {
    return std::strcmp(stretch, "no") == 0;
}

int FontAlignment(const char* align) {
    // Left is the absence of both flags. An empty or unknown word falls through to centred.
    if (std::strcmp(align, "left") == 0) return 0;
    if (std::strcmp(align, "right") == 0) return FONT_RIGHT;
    return FONT_CENTER;
}

// Whether the client pixel lies strictly inside the window-relative
// rectangle. The bounds stay floats, truncated toward zero, so that any
// value a file holds compares without an overflowing conversion.
bool IsInsideRect(float xc, float yc, float width, float height, int x, int y) {
    int clientWidth = 0, clientHeight = 0;
    GetClientSize(clientWidth, clientHeight);
    float left = xc - width * 0.5f;
    float top = yc - height * 0.5f;
    float w = static_cast<float>(clientWidth);
    float h = static_cast<float>(clientHeight);
    // In a client area 800 pixels wide, xc 0.5 and width 0.25 give the bounds 300 and 500, so x
    // hits from 301 to 499. A rectangle of zero size contains no pixel.
    return std::trunc(w * left) < x && x < std::trunc(w * (left + width)) &&
           std::trunc(h * top) < y && y < std::trunc(h * (top + height));
}

// The image's pixel size as a fraction of the client area.
void NativeSize(Sexy::Image* image, float& width, float& height) {
    int imageWidth = 0, imageHeight = 0, clientWidth = 0, clientHeight = 0;
    GetImageSize(image, imageWidth, imageHeight);
    GetClientSize(clientWidth, clientHeight);
    // An image 200 pixels wide in a client area of 800 gives 0.25. The result changes with the
    // window size, which is why the callers measure again at each draw.
    width = static_cast<float>(imageWidth) / static_cast<float>(clientWidth);
    height = static_cast<float>(imageHeight) / static_cast<float>(clientHeight);
}

void DrawWholeImage(const char* file, float xc, float yc, float width, float height, int32_t colour,
                    int flags) {
    DrawSprite(GetTexture(file), xc, yc, width, height, 0.0f, 0.0f, 1.0f, 1.0f, colour, flags,
               0.0f);
}

// The cursor of an active edit field shows for half a second and hides for
// half a second.
char EditCursor() {
    // At 1700 ms this is 3.4, cut to 3; that is odd, so the cursor is hidden. From 2000 ms the
    // number is 4 and the cursor shows again.
    double halfSeconds = Sexy::GetMilliseconds() * 0.001 * 2.0;
    return static_cast<uint64_t>(halfSeconds) % 2 == 0 ? '_' : ' ';
}

bool IsLeftButtonHeld() {
    // Only the top bit tells that the button is down now, so the others are masked off.
    return (Sexy::GetAsyncKeyState(Sexy::KEYCODE_LBUTTON) & 0x8000) != 0;
}

void RememberChecked(const MenuButton& button) {
    char text[32];
    std::snprintf(text, sizeof text, "%d", button.checked);
    WriteSetting("OPTIONS", button.name, text);
}

void RememberValue(const MenuSlider& slider) {
    char text[64];
    // Written with six decimals, so 0.5 is stored as "0.500000", a form that ReadSettingFloat
    // parses on the next load.
    std::snprintf(text, sizeof text, "%f", slider.value);
    WriteSetting("OPTIONS", slider.name, text);
}

void LogLoading(const char* path, const char* outcome) {
    std::string line = std::string("Loading XML menu:  '") + path + "' ... " + outcome;
    WriteLog(line.c_str(), LOG_TIME);
}

}  // namespace

bool CXMLMenu::LoadXMLMenu(const std::string& path) {
    return LoadXMLMenu(path.c_str());
}

bool CXMLMenu::LoadXMLMenu(const char* path) {
    colour = -1;
    fade = 1.0f;
    if (!path) path = "";

    std::string file = Sexy::ResolvePath(path);
    tinyxml2::XMLDocument document;
    if (!IsRegularFile(file) || document.LoadFile(file.c_str()) != tinyxml2::XML_SUCCESS) {
        LogLoading(path, "FAILED");
        return false;
    }

    const tinyxml2::XMLElement* screen = document.FirstChildElement("Screen");
    if (screen) ReadScreen(*screen, *this);
    buttonCount = ReadItems(screen, "Button", buttons);
    sliderCount = ReadItems(screen, "Slider", sliders);
    editCount = ReadItems(screen, "Edit", edits);
    imageCount = ReadItems(screen, "Image", images);
    textCount = ReadItems(screen, "Text", texts);
    document.Clear();
    LogLoading(path, "OK");

    for (int i = 0; i < buttonCount; ++i) {
        MenuButton& button = buttons[i];
        if (button.outImgChecked[0]) ReadSettingInt("OPTIONS", button.name, &button.checked);
    }
    for (int i = 0; i < sliderCount; ++i) {
        ReadSettingFloat("OPTIONS", sliders[i].name, &sliders[i].value);
    }
    return true;
}

uint32_t CXMLMenu::DrawColour() const {
    // Fade works on the top byte alone; the red, green and blue bytes pass through unchanged.
    uint32_t argb = static_cast<uint32_t>(colour);
    double alpha = std::trunc(static_cast<double>(argb >> 24) * fade);
    // Only the loader sets colour and fade; the range check keeps the
    // conversion defined whatever they hold.
    int64_t whole = std::fabs(alpha) < 1e15 ? static_cast<int64_t>(alpha) : 0;
    return (static_cast<uint32_t>(whole + 1) & 0xFFu) << 24 | (argb & 0x00FFFFFFu);
}

// For a native-size button, width and height are those DrawButton measured last; until the first
// draw the values from loading decide the hit area.
bool IsOverButton(const MenuButton& button, int x, int y) {
    return IsInsideRect(button.xc, button.yc, button.width, button.height, x, y);
}

float GetSliderPosition(const MenuSlider& slider, int x, int y) {
    // An empty track contains no pixel, so a track width of 0 returns here and never reaches the
    // division below.
    if (!IsInsideRect(slider.xc, slider.yc, slider.trackWidth, slider.trackHeight, x, y)) {
        return -1.0f;
    }
    int clientWidth = 0, clientHeight = 0;
    GetClientSize(clientWidth, clientHeight);
    float left = slider.xc - slider.trackWidth * 0.5f;
    // With xc 0.5 and trackWidth 0.5 the left end lies at 0.25. In a client area of 800 pixels, x
    // = 300 is 0.375, and (0.375 - 0.25) / 0.5 gives 0.25.
    return (static_cast<float>(x) / static_cast<float>(clientWidth) - left) / slider.trackWidth;
}

// The order of the loops is the stacking order, so buttons and sliders lie above images and texts.
// Disabled ones are not drawn, and the message handlers pass over them too.
void CXMLMenu::DrawMenu() {
    int32_t tint = static_cast<int32_t>(DrawColour());
    if (bgImage[0]) DrawWholeImage(bgImage, xc, yc, width, height, tint, SPRITE_NORMAL);
    for (int i = 0; i < imageCount; ++i) {
        const MenuImage& image = images[i];
        int flags = IsNative(image.stretch) ? SPRITE_NORMAL | SPRITE_NATIVE_SIZE : SPRITE_NORMAL;
        DrawWholeImage(image.img, image.xc, image.yc, image.width, image.height, tint, flags);
    }
    for (int i = 0; i < textCount; ++i) {
        const MenuText& text = texts[i];
        if (!text.text[0]) continue;
        DrawFontText(text.xc, text.yc, text.size, tint, FontAlignment(text.align), text.text);
    }
    for (int i = 0; i < editCount; ++i) {
        const MenuEdit& edit = edits[i];
        // One byte larger than the field, so that a text of 99 characters still has room for the
        // cursor and the terminator.
        char shown[kMenuLongTextSize + 1];
        if (edit.active) {
            std::snprintf(shown, sizeof shown, "%s%c", edit.text, EditCursor());
        } else {
            CopyText(shown, edit.text);
        }
        DrawFontText(edit.xc, edit.yc, edit.size, tint, FontAlignment(edit.align), shown);
    }
    for (int i = 0; i < buttonCount; ++i) {
        if (buttons[i].enabled) DrawButton(buttons[i], tint);
    }
    for (int i = 0; i < sliderCount; ++i) {
        if (sliders[i].enabled) DrawSlider(sliders[i], tint);
    }
}

void CXMLMenu::DrawButton(MenuButton& button, int32_t tint) {
    const char* file = button.over ? (button.checked ? button.overImgChecked : button.overImg)
                                   : (button.checked ? button.outImgChecked : button.outImg);
    Sexy::Image* texture = GetTexture(file);
    button.labelSize = 0.04f;
    bool native = IsNative(button.stretch);
    int flags = SPRITE_NORMAL;
    if (native) {
        flags = SPRITE_NORMAL | SPRITE_NATIVE_SIZE;
        NativeSize(texture, button.width, button.height);
        // A label beside a native-size button is one glyph cell of the font high.
        int fontWidth = 0, fontHeight = 0, clientWidth = 0, clientHeight = 0;
        GetImageSize(GraphicsEngine.Font().fontImage, fontWidth, fontHeight);
        GetClientSize(clientWidth, clientHeight);
        // Guards the division; without symbol rows the label keeps its 0.04. A font image 512
        // pixels high with 16 rows gives 32-pixel cells, which is about 0.053 of a client height
        // of 600.
        if (SYMBOLS_IN_COL > 0) {
            button.labelSize =
                static_cast<float>(fontHeight / SYMBOLS_IN_COL) / static_cast<float>(clientHeight);
        }
    }
    DrawSprite(texture, button.xc, button.yc, button.width, button.height, 0.0f, 0.0f, 1.0f, 1.0f,
               tint, flags, 0.0f);
    if (!button.text[0]) return;

    float x = button.xc;
    int alignment = FONT_CENTER;
    // The label stands beside the button, one full button width from its centre. With xc 0.5 and
    // width 0.2, "left" starts the text at 0.7, while the button's own edge is at 0.6.
    if (std::strcmp(button.align, "left") == 0) {
        x = button.xc + button.width;
        alignment = 0;
    } else if (std::strcmp(button.align, "right") == 0) {
        x = button.xc - button.width;
        alignment = FONT_RIGHT;
    }
    if (native) alignment |= FONT_NATIVE_SIZE;
    DrawFontText(x, button.yc, button.labelSize, tint, alignment, button.text);
}

void CXMLMenu::DrawSlider(MenuSlider& slider, int32_t tint) {
    Sexy::Image* track = GetTexture(slider.over ? slider.overSliderImg : slider.outSliderImg);
    Sexy::Image* thumb = GetTexture(slider.over ? slider.overThumbImg : slider.outThumbImg);
    const int flags = SPRITE_NORMAL | SPRITE_NATIVE_SIZE;
    // ReadItem takes no size for a slider, so the track size stored here is what GetSliderPosition
    // works with.
    NativeSize(track, slider.trackWidth, slider.trackHeight);
    DrawSprite(track, slider.xc, slider.yc, slider.trackWidth, slider.trackHeight, 0.0f, 0.0f, 1.0f,
               1.0f, tint, flags, 0.0f);
    NativeSize(thumb, slider.thumbWidth, slider.thumbHeight);
    // The value places the thumb's centre, so at 0 and 1 half of the thumb reaches past the track.
    // With xc 0.5, trackWidth 0.4 and value 0.75 this is 0.3 + 0.3 = 0.6.
    float thumbX = slider.xc - slider.trackWidth * 0.5f + slider.value * slider.trackWidth;
    DrawSprite(thumb, thumbX, slider.yc, slider.thumbWidth, slider.thumbHeight, 0.0f, 0.0f, 1.0f,
               1.0f, tint, flags, 0.0f);
}

// Never returns null. The order decides who gets a click where a button and a slider overlap. The
// result may point into an item's own action field, so it should be used before the tables change.
const char* CXMLMenu::HandleMenuMessage(const InputMessage& message) {
    if (const char* action = HandleButtons(message)) return action;
    if (const char* action = HandleSliders(message)) return action;
    if (const char* action = HandleEdits(message)) return action;
    return kNoAction;
}

void CXMLMenu::PlaySound(const char* path) const {
    // An empty path means that the screen has no such sound. FindSound loads the file when it is
    // first needed.
    if (path[0]) PlaySoundById(FindSound(path), 0);
}

// Hover states follow every mouse move; a click goes to the first button
// under the mouse. Null when the message goes on to the sliders.
const char* CXMLMenu::HandleButtons(const InputMessage& message) {
    if (message.code != kMessageMouseMove && message.code != kMessageMouseDown) return nullptr;
    for (int i = 0; i < buttonCount; ++i) {
        MenuButton& button = buttons[i];
        if (!button.enabled) continue;
        bool inside = IsOverButton(button, message.x, message.y);
        if (message.code == kMessageMouseMove) {
            // The flag still holds the state of the previous move, so the sound plays once on
            // entering and not at each move inside.
            if (inside && !button.over) PlaySound(overSound);
            button.over = inside ? 1 : 0;
        } else if (inside) {
            PlaySound(clickSound);
            if (button.outImgChecked[0]) {
                button.checked = button.checked ? 0 : 1;
                RememberChecked(button);
            }
            CheckRadioButton(i);
            return button.action;
        }
    }
    return nullptr;
}

// A click on the track or a move with the left button held sets the value.
const char* CXMLMenu::HandleSliders(const InputMessage& message) {
    if (message.code != kMessageMouseMove && message.code != kMessageMouseDown) return nullptr;
    for (int i = 0; i < sliderCount; ++i) {
        MenuSlider& slider = sliders[i];
        if (!slider.enabled) continue;
        float position = GetSliderPosition(slider, message.x, message.y);
        bool onTrack = position >= 0.0f && position <= 1.0f;
        if (message.code == kMessageMouseMove) {
            // GetSliderPosition gives -1 off the track. A drag that leaves the track, even above
            // or below it, stops changing the value until the mouse is back on it.
            if (!onTrack) {
                slider.over = 0;
                continue;
            }
            if (!slider.over) PlaySound(overSound);
            slider.over = 1;
            if (!IsLeftButtonHeld()) continue;
        } else {
            if (!onTrack) continue;
            PlaySound(clickSound);
        }
        slider.value = position;
        // During a drag this runs for each move on the track, not once at the end.
        RememberValue(slider);
        return slider.action;
    }
    return nullptr;
}

// Backspace takes the last character of the first active field that has
// one; a typed character goes to every active field with room for it.
const char* CXMLMenu::HandleEdits(const InputMessage& message) {
    if (message.code == kMessageKeyDown && message.key == Sexy::KEYCODE_BACK) {
        for (int i = 0; i < editCount; ++i) {
            MenuEdit& edit = edits[i];
            size_t length = std::strlen(edit.text);
            // The length test also keeps the index below from wrapping round on an empty text.
            if (!edit.active || length == 0) continue;
            edit.text[length - 1] = '\0';
            return kNoAction;
        }
    }
    if (message.code != kMessageChar) return nullptr;
    int character = message.key;
    // These keys arrive as characters as well as key presses; stopping here keeps them from being
    // appended to the text.
    if (character == Sexy::KEYCODE_BACK || character == Sexy::KEYCODE_RETURN ||
        character == Sexy::KEYCODE_ESCAPE) {
        return kNoAction;
    }
    for (int i = 0; i < editCount; ++i) {
        MenuEdit& edit = edits[i];
        size_t length = std::strlen(edit.text);
        // The smaller limit holds: a maxlen of 12.7 allows 12 characters, while 50 still stops at
        // 20. The limit of 20 also keeps both writes below well inside the field.
        bool hasRoom =
            length < kEditTypingLimit && static_cast<double>(length) < std::trunc(edit.maxlen);
        if (!edit.active || !hasRoom) continue;
        edit.text[length] = static_cast<char>(character);
        edit.text[length + 1] = '\0';
    }
    return nullptr;
}

// The pointer leads into the table, and RemoveButton can move a different button to that place, so
// it should not be kept across such a call.
const MenuButton* CXMLMenu::FindButton(const char* name) const {
    for (int i = 0; i < buttonCount; ++i) {
        if (std::strcmp(buttons[i].name, name) == 0) return &buttons[i];
    }
    return nullptr;
}

const MenuText* CXMLMenu::FindText(const char* name) const {
    for (int i = 0; i < textCount; ++i) {
        if (std::strcmp(texts[i].name, name) == 0) return &texts[i];
    }
    return nullptr;
}

bool CXMLMenu::IsButtonChecked(const char* name) const {
    for (int i = 0; i < buttonCount; ++i) {
        // An unchecked match does not end the search, so the result is true when any button of
        // that name is checked.
        if (std::strcmp(buttons[i].name, name) == 0 && buttons[i].checked) return true;
    }
    return false;
}

void CXMLMenu::SetButtonChecked(const char* name, int value) {
    for (int i = 0; i < buttonCount; ++i) {
        if (std::strcmp(buttons[i].name, name) != 0) continue;
        buttons[i].checked = value;
        // This can change the checked state, so the setting is written after it and holds the
        // final state.
        CheckRadioButton(i);
        RememberChecked(buttons[i]);
    }
}

void CXMLMenu::CheckRadioButton(int index) {
    if (index < 0 || index >= buttonCount) return;
    const char* group = buttons[index].radioGroup;
    if (!group[0]) return;
    // Clears the whole group, the chosen button included, and sets that one last, so exactly one
    // member stays checked. Buttons without a group are not touched.
    for (int i = 0; i < buttonCount; ++i) {
        if (std::strcmp(buttons[i].radioGroup, group) == 0) buttons[i].checked = 0;
    }
    buttons[index].checked = 1;
}

int CXMLMenu::GetRadioGroupIndex(const char* group) const {
    int position = -1;
    for (int i = 0; i < buttonCount; ++i) {
        if (std::strcmp(buttons[i].radioGroup, group) != 0) continue;
        // Counts only members of the group, in table order: for members at 2, 5 and 7 with 7
        // checked the result is 2. A group with nothing checked gives -1, as does an unknown one.
        ++position;
        if (buttons[i].checked) return position;
    }
    return -1;
}

// The copy stays valid when the table changes and can be altered and given to AddButton. On false,
// out is untouched.
bool CXMLMenu::CopyButton(const char* name, MenuButton* out) const {
    const MenuButton* button = FindButton(name);
    if (!button || !out) return false;
    *out = *button;
    return true;
}

bool CXMLMenu::RemoveButton(const char* text) {
    for (int i = 0; i < buttonCount; ++i) {
        // Matches any part of the name, so "player" also finds "player1", and an empty text
        // matches the first button. Each call removes one button; clearing several takes repeated
        // calls until false.
        if (!std::strstr(buttons[i].name, text)) continue;
        // Moves the later buttons down by one, keeping the order on which GetRadioGroupIndex and
        // the choice of the clicked button depend.
        for (int j = i; j + 1 < buttonCount; ++j) buttons[j] = buttons[j + 1];
        --buttonCount;
        return true;
    }
    return false;
}

bool CXMLMenu::AddButton(MenuButton button) {
    if (buttonCount >= kMaxMenuButtons) return false;
    buttons[buttonCount] = button;
    ++buttonCount;
    // The new button becomes the checked one of its group, so after several additions to one group
    // the last is checked.
    CheckRadioButton(buttonCount - 1);
    return true;
}

float CXMLMenu::GetSliderValue(const char* name) const {
    for (int i = 0; i < sliderCount; ++i) {
        if (std::strcmp(sliders[i].name, name) == 0) return sliders[i].value;
    }
    // An unknown name gives the same result as a slider at its left end.
    return 0.0f;
}

void CXMLMenu::SetEditText(const char* name, const char* text) {
    for (int i = 0; i < editCount; ++i) {
        // The text is cut to the 99 characters of the field, but the typing limits do not apply
        // here. A text already at or over them takes no more typing until Backspace has shortened
        // it.
        if (std::strcmp(edits[i].name, name) == 0) CopyText(edits[i].text, text);
    }
}

char* CXMLMenu::GetEditText(const char* name) {
    for (int i = 0; i < editCount; ++i) {
        // This is the field's own buffer: a write through it changes what is drawn and must stay
        // within 100 bytes, terminator included. A caller must expect null for an unknown name.
        if (std::strcmp(edits[i].name, name) == 0) return edits[i].text;
    }
    return nullptr;
}

float CXMLMenu::GetTextItemX(const char* name) const {
    const MenuText* text = FindText(name);
    // A missing text gives 0, which can also be a real position; the other two getters do the
    // same. Of several texts with one name, FindText takes the first.
    return text ? text->xc : 0.0f;
}

float CXMLMenu::GetTextItemY(const char* name) const {
    const MenuText* text = FindText(name);
    return text ? text->yc : 0.0f;
}

float CXMLMenu::GetTextItemSize(const char* name) const {
    const MenuText* text = FindText(name);
    return text ? text->size : 0.0f;
}
