// Takes arbitrary bytes as the font image of the shipped language
// ("English\font_all.png") and draws the game's texts with it into the game
// window: every symbol of the font, the captions and numbers of the screens
// and the statistics panel, at the sizes and with the alignments the game
// uses, at the image's own pixel size, at the window's edges, and the font
// file itself as an image text. The image of each input is loaded anew.
// Whatever the file holds, the text is drawn or not drawn, never a crash.
#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/BitmapFont.h"
#include "engine/GraphicsEngine.h"
#include "engine/LangText.h"
#include "platform/RenderTarget.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tests/fuzz/FuzzWindow.h"

namespace {

constexpr const char* kFontPath = "English\\font_all.png";

void SetUpOnce() {
    static bool done = false;
    if (done) return;
    done = true;
    fuzz::TakeGameData({"language.ini"});
    std::filesystem::create_directory("English");
    fuzz::DrawIntoTheWindow();
}

struct Placed {
    float x, y, size;
    int flags;
};

// Where and how the game writes its texts, and the places a text can reach.
// clang-format off
const Placed kPlaces[] = {
    {0.5f,   0.065f, 0.06f,    FONT_CENTER},
    {0.46f,  0.22f,  0.04f,    FONT_RIGHT},
    {0.05f,  0.5f,   0.04f,    0},
    {0.89f,  0.3f,   0.03f,    FONT_CENTER | FONT_NATIVE_SIZE},
    {0.5f,   0.5f,   0.04f,    FONT_NATIVE_SIZE},
    {0.99f,  0.99f,  0.5f,     FONT_RIGHT | FONT_CENTER},
    {0.0f,   0.0f,   2.0f,     FONT_CENTER},
    {0.5f,   0.5f,   0.00001f, 0},
    {-0.5f,  1.5f,   0.04f,    FONT_NATIVE_SIZE | FONT_RIGHT},
};
// clang-format on

void DrawTexts(const std::string& symbols) {
    const std::string texts[] = {symbols,      "Score",  "Level",  "Game Over",
                                 "1234567890", "a b  c", kFontPath};
    fuzz::Target().Clear();
    for (const Placed& place : kPlaces) {
        for (const std::string& text : texts) {
            DrawFontText(place.x, place.y, place.size, -1, place.flags, text.c_str());
            DrawFontText(place.x, place.y, place.size, 0x80FF0000, place.flags, text.c_str());
        }
    }
    fuzz::Target().Present();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::EnterScratchFolder();
    SetUpOnce();
    // The texture table keeps an image by its name: the image of the last
    // input goes, so that this one is read.
    DeleteAllTexturesMIPMAP();
    fuzz::WriteInputFile("English/font_all.png", data, size);
    LoadFont(kFontPath);
    const std::string symbols = GraphicsEngine.Font().SymbolList;
    DrawTexts(symbols);
    fuzz::TrimLog();
    return 0;
}
