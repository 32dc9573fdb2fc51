// The texture table, shared with the loading thread, and the drawing of sprites through it.
#include "engine/GraphicsEngine.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

#include "engine/Log.h"
#include "engine/Settings.h"
#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "platform/Graphics.h"
#include "platform/Image.h"
#include "platform/RenderTarget.h"
#include "platform/SexyAppBase.h"

CGraphicsEngine GraphicsEngine;

namespace {

// The image folders are searched for these, always in this order.
const char kImageMasks[4][kTextCell] = {"*.png", "*.jpg", "*.tga", "*.bmp"};

// Truncates toward zero; positions far outside the window stay far outside
// instead of wrapping around.
int TruncToInt(float value) {
    if (std::isnan(value)) return 0;
    // As a float the largest int rounds up to 2147483648, so this test must be >=; the next float
    // below it, 2147483520, still fits the cast.
    if (value >= static_cast<float>(std::numeric_limits<int>::max())) {
        return std::numeric_limits<int>::max();
    }
    if (value <= static_cast<float>(std::numeric_limits<int>::min())) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(value);
}

// Scales all four bytes of the tint alike, alpha included: 0xFFFFFFFF with 0.8 gives 255 * 0.8 =
// 204 in each, so 0xCCCCCCCC. The mask keeps a channel from spilling into its neighbour.
uint32_t ScaleTint(uint32_t color, float multiplier) {
    uint32_t scaled = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        float channel = static_cast<float>((color >> shift) & 0xFF) * multiplier;
        scaled |= (static_cast<uint32_t>(TruncToInt(channel)) & 0xFF) << shift;
    }
    return scaled;
}

// The exact comparison is enough because whole images are passed as the literals 0 and 1; anything
// else is drawn through its source rectangle.
bool IsWholeImage(float uLeft, float vTop, float uRight, float vBottom) {
    return uLeft == 0.0f && vTop == 0.0f && uRight == 1.0f && vBottom == 1.0f;
}

// Tests the centre of the sprite, not its edges.
bool IsOutsideWindow(float x, float y) {
    return x < 0.0f || y < 0.0f || x > 1.0f || y > 1.0f;
}

}  // namespace

CGraphicsEngine::CGraphicsEngine() = default;

CGraphicsEngine::~CGraphicsEngine() = default;

// The Graphics is borrowed: the engine never deletes it, and DrawSprite returns E_FAIL while it is
// null.
void CGraphicsEngine::SetGraphics(uint32_t window, Sexy::Graphics* graphics) {
    mWindow = window;
    mGraphics = graphics;
}

// Takes no lock, so drawing never waits for an addition. The acquire load pairs with the release
// store in AddTexture: every entry below the count already has its name and image. AddTexture also
// calls this while holding mAddMutex, so locking that mutex here would deadlock.
Sexy::Image* CGraphicsEngine::FindTexture(const char* name) const {
    uint32_t count = mTextureCount.load(std::memory_order_acquire);
    for (uint32_t i = 0; i < count; ++i) {
        if (std::strcmp(mTextures[i].name, name) == 0) return mTextures[i].image;
    }
    return nullptr;
}

// A missing or damaged image is asked for at every frame that draws it; it
// is read again only once its file has changed (it appeared, or was mended),
// so a broken file neither costs a decode per frame nor fills the log.
bool CGraphicsEngine::IsUnchangedFailure(const std::string& name, const Sexy::FileStamp& stamp) {
    std::lock_guard<std::mutex> lock(mAddMutex);
    auto failed = mFailedImages.find(name);
    return failed != mFailedImages.end() && failed->second == stamp;
}

void CGraphicsEngine::NoteFailedImage(const std::string& name, const Sexy::FileStamp& stamp) {
    std::lock_guard<std::mutex> lock(mAddMutex);
    // Replaces an older stamp, so a file that changed and failed again is next compared with its
    // latest state.
    mFailedImages[name] = stamp;
}

// Checks without the lock, decodes, then repeats the capacity and name checks under the lock,
// because the table may have changed during the decode. The image returned belongs to the table;
// null means a full table or a failed load.
Sexy::Image* CGraphicsEngine::AddTexture(const char* folder, const char* file) {
    if (!folder) folder = "";
    if (!file) file = "";
    if (GetTextureCount() >= kMaxTextures) {
        WriteLog("Overflow error: maximum textures count", 0);
        return nullptr;
    }
    char name[kTextCell];
    // The two parts are joined as they stand, so a non-empty folder has to bring its own trailing
    // separator. The joined text is the key for later lookups.
    std::snprintf(name, sizeof name, "%s%s", folder, file);
    if (Sexy::Image* existing = FindTexture(name)) return existing;

    // Taken before the decode: a file that changes while it is read is read again.
    Sexy::FileStamp stamp = Sexy::StampOf(name);
    if (IsUnchangedFailure(name, stamp)) return nullptr;

    // Decoding takes long; it runs outside the lock so that the main thread
    // can go on drawing while the loading thread reads a big image.
    Sexy::Image* image = Sexy::gSexyAppBase ? Sexy::gSexyAppBase->LoadImageFile(name) : nullptr;
    char line[kTextCell + 64];
    if (!image) {
        NoteFailedImage(name, stamp);
        std::snprintf(line, sizeof line, "Loading image: '%s' ... FAILED", name);
        WriteLog(line, LOG_TIME);
        return nullptr;
    }

    uint32_t newCount = 0;
    {
        std::lock_guard<std::mutex> lock(mAddMutex);
        // Relaxed is enough here: the count is changed only under mAddMutex, which this thread now
        // holds.
        uint32_t count = mTextureCount.load(std::memory_order_relaxed);
        if (count >= kMaxTextures) {
            // Until it is stored in the table the decoded image belongs to this call, so both
            // early exits below the lock have to delete it.
            delete image;
            WriteLog("Overflow error: maximum textures count", 0);
            return nullptr;
        }
        // The other thread may have added the same name while this one decoded.
        if (Sexy::Image* existing = FindTexture(name)) {
            delete image;
            return existing;
        }
        CopyText(mTextures[count].name, name);
        mTextures[count].image = image;
        newCount = count + 1;
        // Must stay after the two writes above: raising the count is what makes the entry visible
        // to lookups that take no lock.
        mTextureCount.store(newCount, std::memory_order_release);
    }
    std::snprintf(line, sizeof line, "Loading image: '%s' ... OK (%u loaded) (%s)", name, newCount,
                  "32 bit");
    WriteLog(line, LOG_TIME);
    return image;
}

void CGraphicsEngine::LoadTexture(const char* folder, const char* file) {
    AddTexture(folder, file);
}

// An image loaded as folder "a/" and file "b.png" is found here as "a/b.png". A name not in the
// table is decoded on the calling thread, so the first use of an image that was not preloaded can
// hold up a frame.
Sexy::Image* CGraphicsEngine::GetTexture(const char* fileName) {
    if (!fileName) return nullptr;
    if (Sexy::Image* image = FindTexture(fileName)) return image;
    return AddTexture("", fileName);
}

// Deletes every image the table owns, so image pointers handed out earlier must not be used
// afterwards; callers have to ask for them again by name.
int CGraphicsEngine::DeleteAllTexturesMIPMAP() {
    {
        std::lock_guard<std::mutex> lock(mAddMutex);
        uint32_t count = mTextureCount.load(std::memory_order_relaxed);
        // The count drops to zero before the images go, so a lookup that starts from here on finds
        // an empty table.
        mTextureCount.store(0, std::memory_order_release);
        for (uint32_t i = 0; i < count; ++i) {
            delete mTextures[i].image;
            mTextures[i].image = nullptr;
            mTextures[i].name[0] = '\0';
        }
        // The font image is one of the table's.
        mFont.fontImage = nullptr;
        // With the failures forgotten, an image that could not be loaded is tried again even if
        // its file has not changed.
        mFailedImages.clear();
        mMissingImageTold.store(false);
    }
    WriteLog("DeleteAllTexturesMIPMAP()", 0);
    return 0;
}

void CGraphicsEngine::GetClientSize(int& width, int& height) const {
    Sexy::GetWindowClientSize(mWindow, width, height);
}

// Takes x and y as the centre of the sprite, turns the window fractions into pixels and picks one
// of four draw calls by angle, native size and source rectangle. Gives 0 or E_FAIL.
int32_t CGraphicsEngine::DrawSprite(Sexy::Image* image, float x, float y, float w, float h,
                                    float uLeft, float vTop, float uRight, float vBottom,
                                    int32_t color, int flags, float angle) {
    uint32_t tint = static_cast<uint32_t>(color);
    // Scaled before the test for "no tint": -1 with the multiplier becomes a grey.
    if (flags & SPRITE_MULTIPLY) tint = ScaleTint(tint, mColorMultiplier);

    int clientWidth = 0, clientHeight = 0;
    GetClientSize(clientWidth, clientHeight);
    float W = static_cast<float>(clientWidth);
    float H = static_cast<float>(clientHeight);
    float X = x * W;
    float Y = y * H;
    float PW = w * W;
    float PH = h * H;

    int imageWidth = 0, imageHeight = 0;
    ::GetImageSize(image, imageWidth, imageHeight);
    float iw = static_cast<float>(imageWidth);
    float ih = static_cast<float>(imageHeight);
    // The size comes from the source rectangle and w and h are ignored: half the width of a
    // 256-pixel image is drawn 128 pixels wide whatever the window size.
    if (flags & SPRITE_NATIVE_SIZE) {
        PW = (uRight - uLeft) * iw;
        PH = (vBottom - vTop) * ih;
    }
    // From the centre to the top left corner, shifted by half a pixel. In a client area 800 wide,
    // x = 0.5 and w = 0.25 give X = 400, PW = 200 and left = 299.5, which is truncated to 299.
    float left = X - PW * 0.5f - 0.5f;
    float top = Y - PH * 0.5f - 0.5f;

    if (!mGraphics) return E_FAIL;
    if (!image) {
        // Told once: a missing image is drawn at every frame, and its load
        // failure has named the file already.
        if (!mMissingImageTold.exchange(true)) WriteLog("DrawSprite(): pTexture == NULL", 0);
        return E_FAIL;
    }

    // With neither flag the current mode stays, which is the normal one restored at the end of the
    // previous sprite. Font glyphs rely on this, as they pass no mode flag.
    if (flags & SPRITE_ADDITIVE) {
        mGraphics->SetDrawMode(Sexy::Graphics::DRAWMODE_ADDITIVE);
    } else if (flags & SPRITE_NORMAL) {
        mGraphics->SetDrawMode(Sexy::Graphics::DRAWMODE_NORMAL);
    }
    if (tint != static_cast<uint32_t>(kNoTint)) {
        mGraphics->SetColor(Sexy::ColorRGBA::FromARGB(tint));
        mGraphics->SetColorizeImages(true);
    } else {
        mGraphics->SetColorizeImages(false);
    }

    // The last two values are a width and a height, not the right and bottom edges: 0.25 to 0.5 of
    // a 256-pixel image gives left 64 and width 64.
    Sexy::Rect source(TruncToInt(uLeft * iw), TruncToInt(vTop * ih),
                      TruncToInt((uRight - uLeft) * iw), TruncToInt((vBottom - vTop) * ih));
    // The rotated draw is handed a corner and a source but no target size, so w and h only move
    // the corner here.
    if (angle != 0.0f) {
        mGraphics->DrawImageRotated(image, TruncToInt(left), TruncToInt(top),
                                    static_cast<double>(angle), source);
    } else if (flags & SPRITE_NATIVE_SIZE) {
        if (IsWholeImage(uLeft, vTop, uRight, vBottom)) {
            mGraphics->DrawImage(image, TruncToInt(left), TruncToInt(top));
        } else {
            mGraphics->DrawImagePart(image, TruncToInt(left), TruncToInt(top), source);
        }
    } else if (!IsOutsideWindow(x, y)) {
        Sexy::Rect dest(TruncToInt(left), TruncToInt(top), TruncToInt(PW), TruncToInt(PH));
        mGraphics->DrawImageStretched(image, dest, source);
    }

    // Colorizing and draw mode are state of the shared Graphics, so they are put back for whatever
    // draws next.
    mGraphics->SetColorizeImages(false);
    mGraphics->SetDrawMode(Sexy::Graphics::DRAWMODE_NORMAL);
    return 0;
}

void CGraphicsEngine::DrawAnimatedSprite(Sexy::Image* image, float x, float y, float w, float h,
                                         int flags, int columns, int rows, float rate,
                                         int32_t color) {
    if (columns <= 0 || rows <= 0) return;
    // Widened before multiplying, so a large grid cannot overflow int.
    long long frameCount = static_cast<long long>(columns) * rows;
    double cycles;
    if (flags & SPRITE_PHASE) {
        // The phase picks the frame directly: on a sheet of 4 by 2, 0.5 gives 8 * 0.5 = 4, which
        // is frame 5. A phase of 1 wraps round to frame 1.
        cycles = static_cast<double>(static_cast<float>(frameCount) * rate);
    } else {
        // Every sheet follows the one clock, so sprites of one rate run in step.
        double seconds = Sexy::GetMilliseconds() * 0.001;
        // The rate is whole passes through the sheet per second: 8 frames at rate 0.5 after 3
        // seconds give 12, and 12 % 8 + 1 is frame 5.
        cycles = seconds * static_cast<double>(frameCount) * static_cast<double>(rate);
    }
    // Nan, infinity and values too large for long long would make the cast below undefined, so
    // nothing is drawn for them.
    if (!std::isfinite(cycles) || std::fabs(cycles) > 1e18) return;
    long long k = static_cast<long long>(cycles);
    // The remainder keeps the sign of k: a negative k gives no visible frame.
    int frame = static_cast<int>(k % frameCount) + 1;
    UVRect uv = FrameToUV(frame, columns, rows);

    if (flags & SPRITE_NATIVE_SIZE) {
        int clientWidth = 0, clientHeight = 0;
        GetClientSize(clientWidth, clientHeight);
        int imageWidth = 0, imageHeight = 0;
        ::GetImageSize(image, imageWidth, imageHeight);
        if (clientWidth > 0 && clientHeight > 0) {
            // One cell, not the sheet, as a fraction of the window: a 256-pixel sheet of 4 columns
            // in a client area 640 wide gives 64 / 640 = 0.1.
            w = static_cast<float>(imageWidth) / columns / clientWidth;
            h = static_cast<float>(imageHeight) / rows / clientHeight;
        }
    }
    DrawSprite(image, x, y, w, h, uv.uLeft, uv.vTop, uv.uRight, uv.vBottom, color, flags, 0.0f);
}

// Draws the frame first and the fill over it. The fill is cropped in step with its size, so its
// picture is cut off rather than squeezed. The percent is not clamped, and only 0 to 100 keeps the
// crop inside the fill image. The result is that of the last sprite drawn.
int32_t CGraphicsEngine::DrawGauge(Sexy::Image* frameImage, Sexy::Image* fillImage, float x,
                                   float y, float w, float h, int percent, int flags) {
    int spriteFlags = 0;
    if (flags & GAUGE_NATIVE_SIZE) {
        int clientWidth = 0, clientHeight = 0;
        GetClientSize(clientWidth, clientHeight);
        int fillWidth = 0, fillHeight = 0;
        ::GetImageSize(fillImage, fillWidth, fillHeight);
        if (clientWidth > 0 && clientHeight > 0) {
            // Native size follows the fill image, and these values also place the fill below.
            w = static_cast<float>(fillWidth) / clientWidth;
            h = static_cast<float>(fillHeight) / clientHeight;
        }
        spriteFlags = SPRITE_NATIVE_SIZE;
    }
    float p = static_cast<float>(percent) * 0.01f;
    int32_t result =
        DrawSprite(frameImage, x, y, w, h, 0.0f, 0.0f, 1.0f, 1.0f, kNoTint, spriteFlags, 0.0f);
    if (flags & GAUGE_FROM_BOTTOM) {
        // The bottom edge stays at y + h / 2. With h = 0.4 and 25 percent, fh is 0.1 and the
        // centre is y + 0.15, so the lowest quarter of the image covers y + 0.1 to y + 0.2.
        float fh = h * p;
        result = DrawSprite(fillImage, x, y + h * 0.5f - fh * 0.5f, w, fh, 0.0f, 1.0f - p, 1.0f,
                            1.0f, kNoTint, spriteFlags, 0.0f);
    }
    if (flags & GAUGE_FROM_LEFT) {
        // The left edge stays at x - w / 2: with w = 0.2 and 50 percent, fw is 0.1 and the centre
        // is x - 0.05.
        float fw = w * p;
        result = DrawSprite(fillImage, x - w * 0.5f + fw * 0.5f, y, fw, h, 0.0f, 0.0f, p, 1.0f,
                            kNoTint, spriteFlags, 0.0f);
    }
    return result;
}

// Uses the same masks as LoadNextImage, so for an unchanged folder the count equals the number of
// its calls that give true in one pass.
int CGraphicsEngine::CountImages(const char* folder) const {
    if (!folder) return 0;
    size_t count = 0;
    for (const char* mask : kImageMasks) {
        count += Sexy::FindFiles(std::string(folder) + mask).size();
    }
    return static_cast<int>(count);
}

void CGraphicsEngine::WriteBrightnessIfMissing() const {
    char value[kTextCell];
    // Only the presence of the setting matters here; a value already stored is left as it is.
    if (ReadSetting("VIDEO", "Brightness", value)) return;
    char text[64];
    std::snprintf(text, sizeof text, "%f", static_cast<double>(mBrightness));
    WriteSetting("VIDEO", "Brightness", text);
}

// Loads one image per call, so the caller can do other work in between. Bit 1 of flags starts a
// pass and belongs on the first call only, since each time it rebuilds the list and goes back to
// the first file. With three files, the fourth call gives false.
bool CGraphicsEngine::LoadNextImage(const char* folder, int flags) {
    WriteBrightnessIfMissing();
    if (!folder) return false;
    if (flags & 1) {
        mPreloadList.clear();
        mPreloadIndex = 0;
        for (const char* mask : kImageMasks) {
            for (std::string& file : Sexy::FindFiles(std::string(folder) + mask)) {
                mPreloadList.push_back(std::move(file));
            }
        }
    }
    if (mPreloadIndex < 0 || static_cast<size_t>(mPreloadIndex) >= mPreloadList.size()) {
        return false;
    }
    const std::string& file = mPreloadList[static_cast<size_t>(mPreloadIndex)];
    ++mPreloadIndex;
    // The list is kept between calls and each name is joined to the folder of this call, so a
    // whole pass has to use the same folder. The index has already moved on and the load result is
    // not looked at, so a broken image does not stop the pass.
    LoadTexture(folder, file.c_str());
    return true;
}

void SetGraphics(uint32_t window, Sexy::Graphics* graphics) {
    GraphicsEngine.SetGraphics(window, graphics);
}

void LoadTexture(const char* folder, const char* file) {
    GraphicsEngine.LoadTexture(folder, file);
}

Sexy::Image* GetTexture(const char* fileName) {
    return GraphicsEngine.GetTexture(fileName);
}

int DeleteAllTexturesMIPMAP() {
    return GraphicsEngine.DeleteAllTexturesMIPMAP();
}

int32_t DrawSprite(Sexy::Image* image, float x, float y, float w, float h, float uLeft, float vTop,
                   float uRight, float vBottom, int32_t color, int flags, float angle) {
    return GraphicsEngine.DrawSprite(image, x, y, w, h, uLeft, vTop, uRight, vBottom, color, flags,
                                     angle);
}

// Frames count from 1, left to right and then down. Frame 6 of a 4 by 2 sheet has i = 5, column 1
// and row 1, so it spans 0.25 to 0.5 across and 0.5 to 1 down. A frame outside the sheet gives an
// all-zero, empty rectangle.
UVRect FrameToUV(int frame, int columns, int rows) {
    UVRect uv;
    if (columns <= 0 || rows <= 0 || frame < 1 || frame > columns * rows) return uv;
    int i = frame - 1;
    int column = i % columns;
    int row = i / columns;
    uv.uLeft = static_cast<float>(column) / columns;
    uv.vTop = static_cast<float>(row) / rows;
    uv.uRight = static_cast<float>(column + 1) / columns;
    uv.vBottom = static_cast<float>(row + 1) / rows;
    return uv;
}

void DrawAnimatedSprite(Sexy::Image* image, float x, float y, float w, float h, int flags,
                        int columns, int rows, float rate, int32_t color) {
    GraphicsEngine.DrawAnimatedSprite(image, x, y, w, h, flags, columns, rows, rate, color);
}

int32_t DrawGauge(Sexy::Image* frameImage, Sexy::Image* fillImage, float x, float y, float w,
                  float h, int percent, int flags) {
    return GraphicsEngine.DrawGauge(frameImage, fillImage, x, y, w, h, percent, flags);
}

void GetClientSize(int& width, int& height) {
    GraphicsEngine.GetClientSize(width, height);
}

float GetColorMultiplier() {
    return GraphicsEngine.GetColorMultiplier();
}

// A null image counts as 0 by 0, which lets DrawSprite and the font code work out sizes before
// they know whether the image was loaded.
void GetImageSize(Sexy::Image* image, int& width, int& height) {
    width = image ? image->GetWidth() : 0;
    height = image ? image->GetHeight() : 0;
}

int CountImages(const char* folder) {
    return GraphicsEngine.CountImages(folder);
}

bool LoadNextImage(const char* folder, int flags) {
    return GraphicsEngine.LoadNextImage(folder, flags);
}
