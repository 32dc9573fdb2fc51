// The bitmap font: its grid and widths from "language.ini", and texts drawn glyph by glyph.
#include "engine/BitmapFont.h"

#include <cstdio>
#include <cstring>
#include <mutex>

#include "engine/GraphicsEngine.h"
#include "engine/LangText.h"
#include "engine/Log.h"
#include "engine/TextCell.h"

int SYMBOLS_IN_ROW = 16;
int SYMBOLS_IN_COL = 8;

namespace {

// The loading thread loads the font while the main thread may already draw
// texts on the intro screen.
std::mutex fontMutex;

BitmapFont& Font() {
    return GraphicsEngine.Font();
}

bool ParseInt(const char* text, int& value) {
    return std::sscanf(text, "%d", &value) == 1;
}

// The grid is taken only when both keys are numbers and the widths table can
// hold every cell.
void ReadGrid() {
    int row = 0, col = 0;
    if (!ParseInt(GetLangText("SYMBOLS_IN_ROW"), row)) return;
    if (!ParseInt(GetLangText("SYMBOLS_IN_COL"), col)) return;
    if (row <= 0 || col <= 0 || row > BitmapFont::kWidthCount / col) return;
    std::lock_guard<std::mutex> lock(fontMutex);
    if (SYMBOLS_IN_ROW != row) SYMBOLS_IN_ROW = row;
    if (SYMBOLS_IN_COL != col) SYMBOLS_IN_COL = col;
}

// Reads one grid row's widths (sixteenths of a cell, comma-separated) into
// widths; a value that is not a number ends the row with a log line.
void ReadRowWidths(int row, int columns, float* widths) {
    char key[32];
    std::snprintf(key, sizeof key, row <= 9 ? "Line0%d_Width" : "Line%d_Width", row);
    char text[kTextCell];
    CopyText(text, GetLangText(key));

    if (text[0] == '\0') return;
    // Every piece between two commas counts, an empty one too: skipping it
    // would give every later symbol its neighbour's width.
    char* piece = text;
    for (int k = 0; k < columns; ++k) {
        char* comma = std::strchr(piece, ',');
        if (comma) *comma = '\0';
        float value = 0.0f;
        if (std::sscanf(piece, "%f", &value) != 1) {
            WriteLog("Can't load symbol width from 'language.ini'", LOG_TIME);
            return;
        }
        widths[k] = value * 0.0625f;
        if (!comma) return;
        piece = comma + 1;
    }
}

void ReadWidths() {
    float widths[BitmapFont::kWidthCount] = {};
    int columns = 0, rows = 0;
    {
        std::lock_guard<std::mutex> lock(fontMutex);
        columns = SYMBOLS_IN_ROW;
        rows = SYMBOLS_IN_COL;
    }
    for (int row = 1; row <= rows; ++row) {
        ReadRowWidths(row, columns, widths + (row - 1) * columns);
    }
    std::lock_guard<std::mutex> lock(fontMutex);
    std::memcpy(Font().symbolWidths, widths, sizeof widths);
    Font().widthsLoaded = 1;
}

int SymbolIndexLocked(char character) {
    const char* found = std::strchr(Font().SymbolList, character);
    if (!found || character == '\0') return -1;
    return static_cast<int>(found - Font().SymbolList);
}

// A text that names an image file is drawn as that image, its left edge,
// centre or right edge at x.
void DrawImageText(float x, float y, float size, int32_t color, int flags, const char* text) {
    Sexy::Image* image = GetTexture(text);
    int W = 0, H = 0, iw = 0, ih = 0;
    GetClientSize(W, H);
    GetImageSize(image, iw, ih);
    float w = 0.0f;
    float h = size;
    if (flags & FONT_NATIVE_SIZE) {
        if (W > 0 && H > 0) {
            w = static_cast<float>(iw) / W;
            h = static_cast<float>(ih) / H;
        }
    } else if (W > 0 && ih > 0) {
        w = size * iw * H / (static_cast<float>(W) * ih);
    }
    float centreX = x + w / 2;
    if (flags & FONT_RIGHT) {
        centreX = x - w / 2;
    } else if (flags & FONT_CENTER) {
        centreX = x;
    }
    DrawSprite(image, centreX, y, w, h, 0.0f, 0.0f, 1.0f, 1.0f, color, SPRITE_NORMAL, 0.0f);
}

void DrawGlyphs(float x, float y, float size, int32_t color, int flags, const char* text) {
    std::lock_guard<std::mutex> lock(fontMutex);
    Sexy::Image* font = Font().fontImage;
    if (!font) return;
    int W = 0, H = 0, iw = 0, ih = 0;
    GetClientSize(W, H);
    GetImageSize(font, iw, ih);
    if (W <= 0 || H <= 0) return;
    float cellW = static_cast<float>(iw / SYMBOLS_IN_ROW) / W;
    float cellH = static_cast<float>(ih / SYMBOLS_IN_COL) / H;
    if (cellH <= 0.0f) return;
    float charW = (flags & FONT_NATIVE_SIZE) ? cellW : size * cellW / cellH;

    size_t length = std::strlen(text);
    float advances[kTextCell];
    int positions[kTextCell];
    float total = 0.0f;
    for (size_t i = 0; i < length; ++i) {
        positions[i] = SymbolIndexLocked(text[i]);
        advances[i] = positions[i] >= 0 ? charW * Font().symbolWidths[positions[i]] : charW * 0.5f;
        total += advances[i];
    }

    float start = x;
    if (flags & FONT_RIGHT) {
        start = x - total;
    } else if (flags & FONT_CENTER) {
        start = x - total / 2;
    }
    int spriteFlags = (flags & FONT_NATIVE_SIZE) ? SPRITE_NATIVE_SIZE : 0;
    float offset = 0.0f;
    for (size_t i = 0; i < length; ++i) {
        int p = positions[i];
        if (p < 0) {
            offset += charW * 0.5f;
            continue;
        }
        offset += i == 0 ? advances[0] / 2 : (advances[i - 1] + advances[i]) / 2;
        int column = p % SYMBOLS_IN_ROW;
        int row = p / SYMBOLS_IN_ROW;
        // The top 8% and the right 6% of every cell are margin.
        float uLeft = static_cast<float>(column) / SYMBOLS_IN_ROW;
        float uRight = (column + 1 - 0.06f) / SYMBOLS_IN_ROW;
        float vTop = (row + 0.08f) / SYMBOLS_IN_COL;
        float vBottom = static_cast<float>(row + 1) / SYMBOLS_IN_COL;
        DrawSprite(font, start + offset, y, charW, size, uLeft, vTop, uRight, vBottom, color,
                   spriteFlags, 0.0f);
    }
}

}  // namespace

void LoadFont(const char* path) {
    char symbols[BitmapFont::kSymbolListSize];
    CopyText(symbols, GetLangText("SymbolList"));
    Sexy::Image* image = GetTexture(path);
    {
        std::lock_guard<std::mutex> lock(fontMutex);
        CopyText(Font().SymbolList, symbols);
        Font().fontImage = image;
    }
    ReadGrid();
    // The widths belong to the language and are read once per run.
    bool widthsLoaded = false;
    {
        std::lock_guard<std::mutex> lock(fontMutex);
        widthsLoaded = Font().widthsLoaded != 0;
    }
    if (!widthsLoaded) ReadWidths();
}

Sexy::Image* GetFontImage() {
    std::lock_guard<std::mutex> lock(fontMutex);
    return Font().fontImage;
}

int SymbolIndex(char character) {
    std::lock_guard<std::mutex> lock(fontMutex);
    return SymbolIndexLocked(character);
}

int DrawFontText(float x, float y, float size, int32_t color, int flags, const char* key) {
    if (!key) return 0;
    char text[kTextCell];
    CopyText(text, GetLangText(key));
    if (text[0] == '\0') CopyText(text, key);

    if (std::strstr(text, ".png") || std::strstr(text, ".tga")) {
        DrawImageText(x, y, size, color, flags, text);
    } else {
        DrawGlyphs(x, y, size, color, flags, text);
    }
    return 0;
}
