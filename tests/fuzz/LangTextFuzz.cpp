// Reads arbitrary language files ("language.ini"): the texts and the bitmap
// font's symbol list, grid and widths, then draws every key of the file with
// the font. Each input is the first language file of a run, so the widths are
// read again. Whatever the file holds, the grid fits the widths table, the
// texts end inside their cell and drawing does not crash.
#include <cstring>
#include <string>
#include <vector>

#include "engine/BitmapFont.h"
#include "engine/GraphicsEngine.h"
#include "engine/LangText.h"
#include "engine/TextCell.h"
#include "platform/SexyAppBase.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tests/support/RecordingGraphics.h"
#include "tests/support/TestImages.h"

namespace {

Sexy::RecordingGraphics& Recorder() {
    static Sexy::RecordingGraphics recorder;
    return recorder;
}

// An 800 by 600 window on SDL's dummy driver and a 256 by 128 font image.
void SetUpOnce() {
    static bool done = false;
    if (done) return;
    done = true;
    static Sexy::SexyAppBase app;
    app.mChangeDirToProgramFolder = false;
    app.mWidth = 800;
    app.mHeight = 600;
    app.Init();
    SetGraphics(app.mHWnd, &Recorder());
    if (!test_images::WritePng("font_all.png", 256, 128, 0xFFFFFFFF)) std::abort();
    SetLanguageName("ENGLISH");
}

void StartRun() {
    SYMBOLS_IN_ROW = 16;
    SYMBOLS_IN_COL = 8;
    GraphicsEngine.Font().widthsLoaded = 0;
}

void CheckFont() {
    fuzz::Require(SYMBOLS_IN_ROW > 0 && SYMBOLS_IN_COL > 0);
    fuzz::Require(SYMBOLS_IN_ROW * SYMBOLS_IN_COL <= BitmapFont::kWidthCount);
    fuzz::RequireTerminated(GraphicsEngine.Font().SymbolList);
}

void DrawKey(const std::string& key, int flags) {
    fuzz::Require(std::strlen(GetLangText(key.c_str())) < kTextCell);
    DrawFontText(0.5f, 0.5f, 0.05f, -1, flags, key.c_str());
    Recorder().Clear();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::EnterScratchFolder();
    SetUpOnce();
    std::string text(reinterpret_cast<const char*>(data), size);
    fuzz::WriteInputFile("language.ini", text);
    StartRun();
    LoadFont("font_all.png");
    CheckFont();

    std::vector<fuzz::Name> names = fuzz::NamesInFile(text);
    int flags[] = {0, FONT_CENTER, FONT_RIGHT, FONT_NATIVE_SIZE};
    DrawKey("Score", 0);
    for (size_t i = 0; i < names.size() && i < 16; ++i) DrawKey(names[i].second, flags[i % 4]);
    fuzz::TrimLog();
    return 0;
}
