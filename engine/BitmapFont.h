#pragma once
// The bitmap font of the language folder and the drawing of texts with it.
#include <cstdint>

namespace Sexy {
class Image;
}

// The grid of the font image: cells per row and rows. They belong to the
// language and are read from "language.ini" by LoadFont (16 by 8 until then).
extern int SYMBOLS_IN_ROW;
extern int SYMBOLS_IN_COL;

// The bitmap font of the current language: the font image, the characters in
// grid order and the width of each symbol. It is held by the graphics engine.
struct BitmapFont {
    static constexpr int kSymbolListSize = 256;
    static constexpr int kWidthCount = 255;

    Sexy::Image* fontImage = nullptr;
    char SymbolList[kSymbolListSize] = {};
    // In cell widths: 1.0 is one full cell.
    float symbolWidths[kWidthCount] = {};
    int widthsLoaded = 0;
};

// DrawFontText flags.
enum FontFlags : int {
    FONT_CENTER = 1,         // centre the text on x
    FONT_RIGHT = 2,          // end the text at x (wins over FONT_CENTER)
    FONT_NATIVE_SIZE = 0x10  // glyphs (or the image) at their pixel size
};

// Takes the font image of path and the symbol list and grid of the language;
// the symbol widths are read at the first call of a run only.
void LoadFont(const char* path);
// The font image of the last LoadFont (null before), for cell sizes.
Sexy::Image* GetFontImage();
// The first position of the character in the symbol list, or -1.
int SymbolIndex(char character);
// Draws the language text of key (the key itself when it has none) with its
// left edge, centre or right edge at x and its centre line at y; size is the
// text height as a fraction of the window height. A text naming a ".png" or
// ".tga" file is drawn as that image. Always 0.
int DrawFontText(float x, float y, float size, int32_t color, int flags, const char* key);
