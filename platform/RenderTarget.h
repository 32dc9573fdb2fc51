#pragma once
// The game window and its SDL renderer.
#include <cstdint>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "platform/Color.h"
#include "platform/Rect.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
struct SDL_Rect;

namespace Sexy {

class Image;

// The game window and its SDL renderer. The game always sees a client area
// of its own logical size; full screen scales it, letterboxed. "3D" means
// SDL's accelerated renderer on 3D hardware; without one (or when OpenGL is
// only drawn by the processor) the software renderer draws into the window
// surface.
class RenderTarget {
public:
    RenderTarget() = default;
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    bool Open(const std::string& title, int width, int height, bool fullScreen, bool want3D);
    void Close();
    bool IsOpen() const { return mWindow != nullptr; }

    // The window's small icon, kept for a window made anew.
    void SetIcon(const Image& image);
    bool HasIcon() const { return mIcon != nullptr; }

    bool SetFullScreen(bool fullScreen);
    bool IsFullScreen() const { return mFullScreen; }
    // Makes a new renderer; true when it is accelerated. Every image makes
    // its texture again at its next draw.
    bool Recreate(bool want3D);
    bool Is3D() const { return mAccelerated; }
    bool HasVSync() const { return mVSync; }
    int RefreshRate() const;

    void Clear();
    void Present();

    // Drawing, in logical pixels.
    void FillRect(const Rect& rect, const ColorRGBA& color, bool additive);
    void DrawImage(Image* image, const Rect& src, const Rect& dest, double angleRadians,
                   bool additive, bool colorize, const ColorRGBA& color);

    // The logical client area's pixels, 0xAARRGGBB, row by row.
    bool ReadPixels(std::vector<uint32_t>& pixels, int& width, int& height);
    bool SaveScreenshot(const std::string& path);

    // Logical client position to window position, for moving the pointer.
    void LogicalToWindow(int x, int y, int& wx, int& wy) const;
    SDL_Window* GetWindow() const { return mWindow; }
    uint32_t GetWindowId() const;

    void ReleaseTexture(Image* image);

private:
    // One draw of a frame on the software renderer, as it was asked for.
    struct DrawOp {
        enum Kind { kClear, kFill, kImage } kind = kClear;
        Image* image = nullptr;
        Rect src, dest;
        double angleRadians = 0.0;
        bool additive = false;
        bool colorize = false;
        ColorRGBA color;
        bool operator==(const DrawOp& o) const {
            return kind == o.kind && image == o.image && src == o.src && dest == o.dest &&
                   angleRadians == o.angleRadians && additive == o.additive &&
                   colorize == o.colorize && color == o.color;
        }
    };
    void Draw(const DrawOp& op);
    void Perform(const DrawOp& op);
    bool LeftOut(const DrawOp& op);
    void DrawWhatWasLeftOut();
    void KeepWindow(size_t draws);
    bool RestoreKeptWindow();
    void PlanKeptWindow();
    void ForgetKeptWindow();
    void FillRectNow(const Rect& rect, const ColorRGBA& color, bool additive);
    void DrawImageNow(Image* image, const Rect& src, const Rect& dest, double angleRadians,
                      bool additive, bool colorize, const ColorRGBA& color);

    SDL_Texture* TextureFor(Image* image);
    SDL_Surface* SurfaceFor(Image* image);
    bool HasCurrentNative(const Image& image) const;
    void KeepNative(Image* image, void* native);
    void DestroyNative(void* native) const;
    uint32_t TextureFormatFor(const Image& image) const;
    SDL_Surface* ScaledSurfaceFor(Image* image, const Rect& src, int width, int height, bool runs);
    SDL_Surface* MakeScaledSurface(const Image& image, const Rect& src, int width, int height,
                                   bool runs);
    bool SurfaceArea(const Rect& dest, SDL_Rect& placed, SDL_Rect& shown) const;
    static bool CoversTheWholeSurface(const SDL_Surface& target, const SDL_Rect& placed,
                                      const SDL_Rect& shown, int blendMode, double angleRadians);
    void ClearNow();
    void ClearIfPending();
    void BlitImage(Image* image, const Rect& src, const Rect& dest, double angleRadians,
                   int blendMode, bool colorize, const ColorRGBA& color);
    void BlitRotated(const Image& image, const SDL_Rect& src, const SDL_Rect& placed,
                     double angleRadians, int blendMode, bool colorize, const ColorRGBA& color,
                     SDL_Surface* target);
    // All scaled copies, or those of one image.
    void ReleaseScaledTextures(Image* image = nullptr);
    void ReleaseAllTextures();
    bool MakeRenderer(bool want3D);
    SDL_Renderer* MakeAcceleratedRenderer();
    SDL_Renderer* MakeSoftwareRenderer();
    SDL_Window* CreateWindow(int x, int y);
    void RemakeWindow();

    std::string mTitle;
    SDL_Surface* mIcon = nullptr;
    SDL_Window* mWindow = nullptr;
    SDL_Renderer* mRenderer = nullptr;
    int mWidth = 0;
    int mHeight = 0;
    bool mFullScreen = false;
    bool mAccelerated = false;
    bool mVSync = false;
    bool mClearPending = false;
    ColorRGBA mClearColor;
    unsigned mGeneration = 1;
    std::set<Image*> mTexturedImages;

    struct ScaledKey {
        Image* image;
        int srcX, srcY, srcWidth, srcHeight, width, height;
        // Kept as runs of transparent, opaque and translucent pixels, for
        // blended draws without a tint only.
        bool runs;
        bool operator<(const ScaledKey& other) const {
            return std::tie(image, srcX, srcY, srcWidth, srcHeight, width, height, runs) <
                   std::tie(other.image, other.srcX, other.srcY, other.srcWidth, other.srcHeight,
                            other.width, other.height, other.runs);
        }
    };
    static constexpr int kMaxScaledPixels = 128 * 128;
    // Copies in runs are made up to the size of the menu's logo.
    static constexpr int kMaxRunPixels = 600 * 150;
    static constexpr size_t kMaxScaledCopies = 2048;
    // The copies together stay small beside the images themselves.
    static constexpr size_t kMaxScaledBytes = 8u * 1024u * 1024u;
    size_t mScaledBytes = 0;
    // Null for a size seen once.
    std::map<ScaledKey, SDL_Surface*> mScaled;

    // Frames that begin with the same draws (the menu under its flying balls,
    // the board's bricks) take a copy of the window after those draws instead
    // of making them again: the software renderer then copies the window
    // once instead of blending every image of it.
    static constexpr size_t kNoDraw = static_cast<size_t>(-1);
    static constexpr size_t kFewestKeptDraws = 3;
    static constexpr size_t kMostRecordedDraws = 8192;
    std::vector<DrawOp> mFrameDraws;
    std::vector<DrawOp> mPreviousFrameDraws;
    std::vector<DrawOp> mKeptDraws;
    SDL_Surface* mKeptWindow = nullptr;
    // The frame's draws so far all match the kept ones and wait to be made.
    bool mLeavingOut = false;
    size_t mKeepAfter = kNoDraw;
    static constexpr int kFramesBeforeLonger = 30;
    size_t mLongerCommon = 0;
    int mLongerFrames = 0;
};

// The client area of the game window with this id as the game sees it (its
// logical size), in pixels; false and 0 by 0 when there is no such window.
bool GetWindowClientSize(uint32_t windowId, int& width, int& height);

}  // namespace Sexy
