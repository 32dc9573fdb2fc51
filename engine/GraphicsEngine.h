#pragma once
// The engine's drawing: the texture table, sprites in window fractions, and the client size.
#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/BitmapFont.h"
#include "engine/TextCell.h"
#include "platform/FileSystem.h"

namespace Sexy {
class Graphics;
class Image;
}  // namespace Sexy

// The failure result of DrawSprite: no Graphics or no image.
constexpr int32_t E_FAIL = static_cast<int32_t>(0x80004005u);

// A tint of -1 draws the image as it is.
constexpr int32_t kNoTint = -1;

// DrawSprite flags.
enum SpriteFlags : int {
    SPRITE_NORMAL = 1,       // normal draw mode
    SPRITE_ADDITIVE = 2,     // additive draw mode (wins over SPRITE_NORMAL)
    SPRITE_MULTIPLY = 4,     // scale the tint by the colour multiplier
    SPRITE_NATIVE_SIZE = 8,  // the source rectangle at its pixel size
    SPRITE_PHASE = 0x200     // DrawAnimatedSprite: rate is a phase 0..1
};

// DrawGauge flags.
enum GaugeFlags : int { GAUGE_FROM_BOTTOM = 1, GAUGE_FROM_LEFT = 2, GAUGE_NATIVE_SIZE = 4 };

// One texture: the name exactly as it was asked for and the image it owns.
struct TextureEntry {
    char name[kTextCell];
    Sexy::Image* image;
};

// A source rectangle in texture coordinates (0, 0, 1, 1: the whole image).
struct UVRect {
    float uLeft = 0.0f;
    float vTop = 0.0f;
    float uRight = 0.0f;
    float vBottom = 0.0f;
};

// The one drawing object: the texture table, the frame's Graphics and the
// game window, and the bitmap font. Every position and size it takes is a
// fraction of the window's client area.
//
// The texture table is filled from the loading thread and the main thread at
// once: additions take a lock, and an entry is counted (and so seen by
// lookups) only after its name and image are stored.
class CGraphicsEngine {
public:
    static constexpr uint32_t kMaxTextures = 250;

    CGraphicsEngine();
    ~CGraphicsEngine();
    CGraphicsEngine(const CGraphicsEngine&) = delete;
    CGraphicsEngine& operator=(const CGraphicsEngine&) = delete;

    void SetGraphics(uint32_t window, Sexy::Graphics* graphics);
    void LoadTexture(const char* folder, const char* file);
    Sexy::Image* GetTexture(const char* fileName);
    int DeleteAllTexturesMIPMAP();

    int32_t DrawSprite(Sexy::Image* image, float x, float y, float w, float h, float uLeft,
                       float vTop, float uRight, float vBottom, int32_t color, int flags,
                       float angle);
    void DrawAnimatedSprite(Sexy::Image* image, float x, float y, float w, float h, int flags,
                            int columns, int rows, float rate, int32_t color);
    int32_t DrawGauge(Sexy::Image* frameImage, Sexy::Image* fillImage, float x, float y, float w,
                      float h, int percent, int flags);

    void GetClientSize(int& width, int& height) const;
    float GetColorMultiplier() const { return mColorMultiplier; }

    int CountImages(const char* folder) const;
    bool LoadNextImage(const char* folder, int flags);

    uint32_t GetTextureCount() const { return mTextureCount.load(std::memory_order_acquire); }
    Sexy::Graphics* GetGraphics() const { return mGraphics; }

    BitmapFont& Font() { return mFont; }

private:
    Sexy::Image* FindTexture(const char* name) const;
    // LoadTexture, giving the image of the name (new or already there).
    Sexy::Image* AddTexture(const char* folder, const char* file);
    bool IsUnchangedFailure(const std::string& name, const Sexy::FileStamp& stamp);
    void NoteFailedImage(const std::string& name, const Sexy::FileStamp& stamp);
    void WriteBrightnessIfMissing() const;

    Sexy::Graphics* mGraphics = nullptr;
    float mBrightness = 0.5f;
    float mColorMultiplier = 0.8f;
    uint32_t mWindow = 0;
    BitmapFont mFont;
    TextureEntry mTextures[kMaxTextures] = {};
    std::atomic<uint32_t> mTextureCount{0};
    std::mutex mAddMutex;
    // Names whose load failed, with their file as it was then.
    std::map<std::string, Sexy::FileStamp> mFailedImages;
    std::atomic<bool> mMissingImageTold{false};
    std::vector<std::string> mPreloadList;
    int mPreloadIndex = 0;
};

// The one graphics engine of the game.
extern CGraphicsEngine GraphicsEngine;

// The engine's operations on the one object, as the game calls them.
void SetGraphics(uint32_t window, Sexy::Graphics* graphics);
void LoadTexture(const char* folder, const char* file);
Sexy::Image* GetTexture(const char* fileName);
int DeleteAllTexturesMIPMAP();
int32_t DrawSprite(Sexy::Image* image, float x, float y, float w, float h, float uLeft, float vTop,
                   float uRight, float vBottom, int32_t color, int flags, float angle);
UVRect FrameToUV(int frame, int columns, int rows);
void DrawAnimatedSprite(Sexy::Image* image, float x, float y, float w, float h, int flags,
                        int columns, int rows, float rate, int32_t color);
int32_t DrawGauge(Sexy::Image* frameImage, Sexy::Image* fillImage, float x, float y, float w,
                  float h, int percent, int flags);
void GetClientSize(int& width, int& height);
float GetColorMultiplier();
void GetImageSize(Sexy::Image* image, int& width, int& height);
int CountImages(const char* folder);
bool LoadNextImage(const char* folder, int flags);
