#pragma once
#include <cstdint>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "platform/Rect.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace Sexy {

class Image;
struct ColorRGBA;

// The game window and its SDL renderer. The game always sees a client area
// of its own logical size; full screen scales it, letterboxed. "3D" means
// SDL's accelerated renderer; without one the software renderer is used.
class RenderTarget {
public:
    RenderTarget() = default;
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    bool Open(const std::string& title, int width, int height, bool fullScreen, bool want3D);
    void Close();
    bool IsOpen() const { return mWindow != nullptr; }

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
    SDL_Texture* TextureFor(Image* image);
    void ReleaseAllTextures();
    bool MakeRenderer(bool want3D);

    SDL_Window* mWindow = nullptr;
    SDL_Renderer* mRenderer = nullptr;
    int mWidth = 0;
    int mHeight = 0;
    bool mFullScreen = false;
    bool mAccelerated = false;
    bool mVSync = false;
    unsigned mGeneration = 1;
    std::set<Image*> mTexturedImages;
};

// The client area of the game window with this id as the game sees it (its
// logical size), in pixels; false and 0 by 0 when there is no such window.
bool GetWindowClientSize(uint32_t windowId, int& width, int& height);

}  // namespace Sexy
