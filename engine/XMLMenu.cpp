#include "engine/XMLMenu.h"

#include <tinyxml.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/TextCell.h"
#include "platform/FileSystem.h"

CXMLMenu gMenuScreens[kMenuScreenCount];

namespace {

// An absent attribute leaves the field as it was; a longer value is cut to
// the field.
template <size_t N>
void ReadText(const TiXmlElement& element, const char* attribute, char (&field)[N]) {
    if (const char* value = element.Attribute(attribute)) CopyText(field, value);
}

void ReadNumber(const TiXmlElement& element, const char* attribute, float& field) {
    if (const char* value = element.Attribute(attribute)) {
        field = static_cast<float>(std::atof(value));
    }
}

void ReadScreen(const TiXmlElement& element, CXMLMenu& screen) {
    ReadNumber(element, "xc", screen.xc);
    ReadNumber(element, "yc", screen.yc);
    ReadNumber(element, "width", screen.width);
    ReadNumber(element, "height", screen.height);
    ReadText(element, "bgImage", screen.bgImage);
    ReadText(element, "clickSound", screen.clickSound);
    ReadText(element, "overSound", screen.overSound);
}

void ReadItem(const TiXmlElement& element, MenuButton& button) {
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

void ReadItem(const TiXmlElement& element, MenuSlider& slider) {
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

void ReadItem(const TiXmlElement& element, MenuEdit& edit) {
    ReadText(element, "name", edit.name);
    ReadText(element, "text", edit.text);
    ReadText(element, "align", edit.align);
    ReadNumber(element, "xc", edit.xc);
    ReadNumber(element, "yc", edit.yc);
    ReadNumber(element, "size", edit.size);
    ReadNumber(element, "maxlen", edit.maxlen);
    edit.active = 1;
}

void ReadItem(const TiXmlElement& element, MenuImage& image) {
    ReadText(element, "stretch", image.stretch);
    ReadNumber(element, "xc", image.xc);
    ReadNumber(element, "yc", image.yc);
    ReadNumber(element, "width", image.width);
    ReadNumber(element, "height", image.height);
    ReadText(element, "img", image.img);
}

void ReadItem(const TiXmlElement& element, MenuText& text) {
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
int32_t ReadItems(const TiXmlElement* screen, const char* kind, Item (&items)[N]) {
    if (!screen) return 0;
    int32_t count = 0;
    for (const TiXmlElement* element = screen->FirstChildElement(kind);
         element && count < static_cast<int32_t>(N); element = element->NextSiblingElement(kind)) {
        ReadItem(*element, items[count]);
        ++count;
    }
    return count;
}

// TinyXML takes a folder's size for a file's and fails to allocate it.
bool IsRegularFile(const std::string& file) {
    std::error_code error;
    return std::filesystem::is_regular_file(file, error);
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
    TiXmlDocument document(file);
    if (!IsRegularFile(file) || !document.LoadFile()) {
        LogLoading(path, "FAILED");
        return false;
    }

    const TiXmlElement* screen = document.FirstChildElement("Screen");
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
    uint32_t argb = static_cast<uint32_t>(colour);
    double alpha = std::trunc(static_cast<double>(argb >> 24) * fade);
    // Only the loader sets colour and fade; the range check keeps the
    // conversion defined whatever they hold.
    int64_t whole = std::fabs(alpha) < 1e15 ? static_cast<int64_t>(alpha) : 0;
    return (static_cast<uint32_t>(whole + 1) & 0xFFu) << 24 | (argb & 0x00FFFFFFu);
}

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
        if (std::strcmp(buttons[i].name, name) == 0 && buttons[i].checked) return true;
    }
    return false;
}

void CXMLMenu::SetButtonChecked(const char* name, int value) {
    for (int i = 0; i < buttonCount; ++i) {
        if (std::strcmp(buttons[i].name, name) != 0) continue;
        buttons[i].checked = value;
        CheckRadioButton(i);
        char text[32];
        std::snprintf(text, sizeof text, "%d", buttons[i].checked);
        WriteSetting("OPTIONS", name, text);
    }
}

void CXMLMenu::CheckRadioButton(int index) {
    if (index < 0 || index >= buttonCount) return;
    const char* group = buttons[index].radioGroup;
    if (!group[0]) return;
    for (int i = 0; i < buttonCount; ++i) {
        if (std::strcmp(buttons[i].radioGroup, group) == 0) buttons[i].checked = 0;
    }
    buttons[index].checked = 1;
}

int CXMLMenu::GetRadioGroupIndex(const char* group) const {
    int position = -1;
    for (int i = 0; i < buttonCount; ++i) {
        if (std::strcmp(buttons[i].radioGroup, group) != 0) continue;
        ++position;
        if (buttons[i].checked) return position;
    }
    return -1;
}

bool CXMLMenu::CopyButton(const char* name, MenuButton* out) const {
    const MenuButton* button = FindButton(name);
    if (!button || !out) return false;
    *out = *button;
    return true;
}

bool CXMLMenu::RemoveButton(const char* text) {
    for (int i = 0; i < buttonCount; ++i) {
        if (!std::strstr(buttons[i].name, text)) continue;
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
    CheckRadioButton(buttonCount - 1);
    return true;
}

float CXMLMenu::GetSliderValue(const char* name) const {
    for (int i = 0; i < sliderCount; ++i) {
        if (std::strcmp(sliders[i].name, name) == 0) return sliders[i].value;
    }
    return 0.0f;
}

void CXMLMenu::SetEditText(const char* name, const char* text) {
    for (int i = 0; i < editCount; ++i) {
        if (std::strcmp(edits[i].name, name) == 0) CopyText(edits[i].text, text);
    }
}

char* CXMLMenu::GetEditText(const char* name) {
    for (int i = 0; i < editCount; ++i) {
        if (std::strcmp(edits[i].name, name) == 0) return edits[i].text;
    }
    return nullptr;
}

float CXMLMenu::GetTextItemX(const char* name) const {
    const MenuText* text = FindText(name);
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
