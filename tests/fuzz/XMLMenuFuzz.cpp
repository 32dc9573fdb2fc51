// Loads arbitrary bytes as a menu screen file. The loader must never crash
// and must leave every item count within its table and every text field
// terminated inside its cell, whatever the file holds.
#include <cstdint>
#include <cstdio>

#include "engine/XMLMenu.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

using fuzz::RequireTerminated;

void RequireCount(int32_t count, int limit) {
    fuzz::Require(count >= 0 && count <= limit);
}

void CheckScreen(const CXMLMenu& screen) {
    RequireTerminated(screen.bgImage);
    RequireTerminated(screen.clickSound);
    RequireTerminated(screen.overSound);
    RequireCount(screen.buttonCount, kMaxMenuButtons);
    RequireCount(screen.textCount, kMaxMenuTexts);
    RequireCount(screen.imageCount, kMaxMenuImages);
    RequireCount(screen.sliderCount, kMaxMenuSliders);
    RequireCount(screen.editCount, kMaxMenuEdits);
    for (const MenuButton& b : screen.buttons) {
        RequireTerminated(b.name);
        RequireTerminated(b.radioGroup);
        RequireTerminated(b.text);
        RequireTerminated(b.align);
        RequireTerminated(b.stretch);
        RequireTerminated(b.outImg);
        RequireTerminated(b.overImg);
        RequireTerminated(b.outImgChecked);
        RequireTerminated(b.overImgChecked);
        RequireTerminated(b.action);
    }
    for (const MenuText& t : screen.texts) {
        RequireTerminated(t.name);
        RequireTerminated(t.text);
        RequireTerminated(t.align);
    }
    for (const MenuImage& i : screen.images) {
        RequireTerminated(i.stretch);
        RequireTerminated(i.img);
    }
    for (const MenuSlider& s : screen.sliders) {
        RequireTerminated(s.name);
        RequireTerminated(s.outSliderImg);
        RequireTerminated(s.overSliderImg);
        RequireTerminated(s.outThumbImg);
        RequireTerminated(s.overThumbImg);
        RequireTerminated(s.action);
    }
    for (const MenuEdit& e : screen.edits) {
        RequireTerminated(e.name);
        RequireTerminated(e.text);
        RequireTerminated(e.align);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::EnterScratchFolder();
    fuzz::WriteInputFile("menu.xml", data, size);
    // One screen for the whole run, so that each file also loads over the
    // remains of the ones before, as a reloaded screen does.
    static CXMLMenu screen;
    screen.LoadXMLMenu("menu.xml");
    CheckScreen(screen);
    fuzz::TrimLog();
    return 0;
}
