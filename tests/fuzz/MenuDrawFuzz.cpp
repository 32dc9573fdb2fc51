// Loads arbitrary bytes as a menu screen file and uses the screen as the
// player would: it is drawn into the game window, the pointer moves over
// every button and slider and clicks them (a slider also with the button
// held, as in a drag), keys are typed into the edit fields, and the screen is
// drawn again. The shipped images and font are at hand, so the items that
// name them are really drawn. Whatever the file holds, nothing crashes and
// the edit fields stay terminated inside their cells.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/BitmapFont.h"
#include "engine/GraphicsEngine.h"
#include "engine/XMLMenu.h"
#include "platform/Clock.h"
#include "platform/Input.h"
#include "platform/KeyCodes.h"
#include "platform/RenderTarget.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tests/fuzz/FuzzWindow.h"

namespace {

// The remembered states that the screen's loader reads back; each input
// starts from the same ones.
const char kOptions[] =
    "[OPTIONS]\nbtnFullScreen=0\nbtn3DHardware=1\nMusicVolume=0.3\nSfxVolume=abc\n"
    "MouseSpeed=2.5\nbtnSound=1\n";

uint32_t FixedClock() {
    return 100000;
}

void SetUpOnce() {
    static bool done = false;
    if (done) return;
    done = true;
    fuzz::TakeGameData({"language.ini", "Graphics", "English"});
    fuzz::DrawIntoTheWindow();
    LoadFont("English\\font_all.png");
    Sexy::SetClockForTesting(FixedClock);
}

void Draw(CXMLMenu& screen) {
    fuzz::Target().Clear();
    screen.DrawMenu();
    fuzz::Target().Present();
}

// The client pixel of a window-relative position; positions far outside the
// window are held at a pixel outside it.
int Pixel(float fraction, int size) {
    if (!std::isfinite(fraction)) return -1;
    return static_cast<int>(std::max(-1.0f, std::min(2.0f, fraction)) * static_cast<float>(size));
}

InputMessage Message(uint32_t code, int key, float xc, float yc) {
    InputMessage message;
    message.code = code;
    message.key = key;
    message.x = Pixel(xc, 800);
    message.y = Pixel(yc, 600);
    return message;
}

void Point(CXMLMenu& screen, float xc, float yc) {
    screen.HandleMenuMessage(Message(kMessageMouseMove, 0, xc, yc));
}

void Click(CXMLMenu& screen, float xc, float yc) {
    Point(screen, xc, yc);
    screen.HandleMenuMessage(Message(kMessageMouseDown, Sexy::KEYCODE_LBUTTON, xc, yc));
}

void UseButtons(CXMLMenu& screen) {
    for (int i = 0; i < screen.buttonCount; ++i) {
        Click(screen, screen.buttons[i].xc, screen.buttons[i].yc);
    }
}

// Each slider is dragged across its track and clicked at its centre.
void UseSliders(CXMLMenu& screen) {
    for (int i = 0; i < screen.sliderCount; ++i) {
        const MenuSlider& slider = screen.sliders[i];
        Sexy::SetKeyDown(Sexy::KEYCODE_LBUTTON, true);
        for (float along : {-0.5f, -0.25f, 0.0f, 0.25f, 0.5f}) {
            Point(screen, slider.xc + along * slider.trackWidth, slider.yc);
        }
        Sexy::SetKeyDown(Sexy::KEYCODE_LBUTTON, false);
        Click(screen, slider.xc, slider.yc);
    }
}

void Type(CXMLMenu& screen, int character) {
    screen.HandleMenuMessage(Message(kMessageChar, character, 0.0f, 0.0f));
}

// More than any field holds, then backspaces and the keys that end typing.
void UseEdits(CXMLMenu& screen) {
    if (screen.editCount == 0) return;
    for (int i = 0; i < 24; ++i) Type(screen, 'a' + i % 26);
    Type(screen, 0xE9);
    screen.HandleMenuMessage(Message(kMessageKeyDown, Sexy::KEYCODE_BACK, 0.0f, 0.0f));
    for (int character : {8, 13, 27}) Type(screen, character);
}

void CheckEdits(const CXMLMenu& screen) {
    for (int i = 0; i < screen.editCount; ++i) fuzz::RequireTerminated(screen.edits[i].text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::EnterScratchFolder();
    SetUpOnce();
    fuzz::WriteInputFile("config.ini", kOptions);
    fuzz::WriteInputFile("menu.xml", data, size);
    Sexy::ReleaseAllKeys();

    // A screen of its own for every input, as each screen of the game is
    // loaded once into an empty screen object.
    static CXMLMenu* screen = new CXMLMenu;
    *screen = CXMLMenu();
    screen->LoadXMLMenu("menu.xml");
    Draw(*screen);
    UseButtons(*screen);
    UseSliders(*screen);
    UseEdits(*screen);
    CheckEdits(*screen);
    Draw(*screen);
    fuzz::TrimLog();
    return 0;
}
