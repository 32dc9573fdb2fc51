// Loads arbitrary bytes as a menu screen file. The loader must never crash
// and must leave every item count within its table and every text field
// terminated inside its cell, whatever the file holds.
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "engine/XMLMenu.h"

namespace {

// The loader reads and logs in the current folder: the run gets a folder of
// its own, removed when the run ends.
std::string scratchFolder;

void RemoveScratchFolder() {
    std::error_code ignored;
    std::filesystem::current_path(std::filesystem::temp_directory_path(), ignored);
    std::filesystem::remove_all(scratchFolder, ignored);
}

void EnterScratchFolder() {
    if (!scratchFolder.empty()) return;
    std::string pattern = (std::filesystem::temp_directory_path() / "orbalo-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    scratchFolder = pattern;
    std::filesystem::current_path(scratchFolder);
    std::atexit(RemoveScratchFolder);
}

template <size_t N>
void RequireTerminated(const char (&field)[N]) {
    if (!std::memchr(field, '\0', N)) __builtin_trap();
}

void RequireCount(int32_t count, int limit) {
    if (count < 0 || count > limit) __builtin_trap();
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
    EnterScratchFolder();
    if (FILE* file = std::fopen("menu.xml", "wb")) {
        std::fwrite(data, 1, size, file);
        std::fclose(file);
    }
    // One screen for the whole run, so that each file also loads over the
    // remains of the ones before, as a reloaded screen does.
    static CXMLMenu screen;
    screen.LoadXMLMenu("menu.xml");
    CheckScreen(screen);
    // Every load appends a line to the log; keep it from filling the disk.
    static unsigned loads = 0;
    if (++loads % 4096 == 0) std::remove("app.log");
    return 0;
}
