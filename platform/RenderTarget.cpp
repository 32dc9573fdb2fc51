#include "platform/RenderTarget.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstring>

#include "platform/Color.h"
#include "platform/Image.h"

namespace Sexy {

RenderTarget::~RenderTarget() {
    Close();
}

bool RenderTarget::Open(const std::string& title, int width, int height, bool fullScreen,
                        bool want3D) {
    mWidth = width;
    mHeight = height;
    mFullScreen = fullScreen;
    uint32_t flags = SDL_WINDOW_SHOWN | (fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    mWindow = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                               height, flags);
    if (!mWindow) return false;
    if (!MakeRenderer(want3D)) {
        SDL_DestroyWindow(mWindow);
        mWindow = nullptr;
        return false;
    }
    return true;
}

void RenderTarget::Close() {
    ReleaseAllTextures();
    if (mRenderer) SDL_DestroyRenderer(mRenderer);
    if (mWindow) SDL_DestroyWindow(mWindow);
    mRenderer = nullptr;
    mWindow = nullptr;
}

bool RenderTarget::MakeRenderer(bool want3D) {
    mRenderer = nullptr;
    mAccelerated = false;
    mVSync = false;
    if (want3D) {
        mRenderer =
            SDL_CreateRenderer(mWindow, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    }
    if (mRenderer) {
        SDL_RendererInfo info;
        if (SDL_GetRendererInfo(mRenderer, &info) == 0) {
            mAccelerated = (info.flags & SDL_RENDERER_ACCELERATED) != 0 &&
                           std::strcmp(info.name, "software") != 0;
            mVSync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
        }
    } else {
        mRenderer = SDL_CreateRenderer(mWindow, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!mRenderer) return false;
    // Textures take their filtering from this hint when they are made. The
    // software renderer stretches without filtering, like the 2D path of old:
    // its filtered stretch with blending goes through scratch surfaces and is
    // several times slower.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, mAccelerated ? "linear" : "nearest");
    SDL_RenderSetLogicalSize(mRenderer, mWidth, mHeight);
    ++mGeneration;
    return true;
}

bool RenderTarget::Recreate(bool want3D) {
    if (!mWindow) return false;
    ReleaseAllTextures();
    SDL_DestroyRenderer(mRenderer);
    if (!MakeRenderer(want3D)) MakeRenderer(false);
    return mAccelerated;
}

bool RenderTarget::SetFullScreen(bool fullScreen) {
    if (!mWindow) return false;
    if (SDL_SetWindowFullscreen(mWindow, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        return false;
    }
    if (!fullScreen) SDL_SetWindowSize(mWindow, mWidth, mHeight);
    mFullScreen = fullScreen;
    return true;
}

int RenderTarget::RefreshRate() const {
    SDL_DisplayMode mode;
    int display = mWindow ? SDL_GetWindowDisplayIndex(mWindow) : 0;
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return 0;
    return mode.refresh_rate;
}

void RenderTarget::Clear() {
    SDL_SetRenderDrawColor(mRenderer, 0, 0, 0, 255);
    SDL_RenderClear(mRenderer);
}

void RenderTarget::Present() {
    SDL_RenderPresent(mRenderer);
}

void RenderTarget::FillRect(const Rect& rect, const ColorRGBA& color, bool additive) {
    SDL_SetRenderDrawBlendMode(mRenderer, additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(mRenderer, static_cast<Uint8>(color.mRed),
                           static_cast<Uint8>(color.mGreen), static_cast<Uint8>(color.mBlue),
                           static_cast<Uint8>(color.mAlpha));
    SDL_Rect r{rect.mX, rect.mY, rect.mWidth, rect.mHeight};
    SDL_RenderFillRect(mRenderer, &r);
}

SDL_Texture* RenderTarget::TextureFor(Image* image) {
    if (image->mNativeTexture && image->mNativeOwner == this &&
        image->mNativeGeneration == mGeneration) {
        return static_cast<SDL_Texture*>(image->mNativeTexture);
    }
    ReleaseTexture(image);
    SDL_Texture* texture =
        SDL_CreateTexture(mRenderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                          image->GetWidth(), image->GetHeight());
    if (!texture) return nullptr;
    SDL_UpdateTexture(texture, nullptr, image->GetPixels().data(), image->GetWidth() * 4);
    image->mNativeTexture = texture;
    image->mNativeGeneration = mGeneration;
    image->mNativeOwner = this;
    mTexturedImages.insert(image);
    return texture;
}

void RenderTarget::ReleaseTexture(Image* image) {
    if (image->mNativeTexture && image->mNativeOwner == this) {
        if (image->mNativeGeneration == mGeneration) {
            SDL_DestroyTexture(static_cast<SDL_Texture*>(image->mNativeTexture));
        }
        mTexturedImages.erase(image);
    }
    image->mNativeTexture = nullptr;
    image->mNativeOwner = nullptr;
}

void RenderTarget::ReleaseAllTextures() {
    std::set<Image*> images;
    images.swap(mTexturedImages);
    for (Image* image : images) {
        if (image->mNativeGeneration == mGeneration && image->mNativeTexture) {
            SDL_DestroyTexture(static_cast<SDL_Texture*>(image->mNativeTexture));
        }
        image->mNativeTexture = nullptr;
        image->mNativeOwner = nullptr;
    }
}

void RenderTarget::DrawImage(Image* image, const Rect& src, const Rect& dest, double angleRadians,
                             bool additive, bool colorize, const ColorRGBA& color) {
    if (!image || !mRenderer || src.mWidth <= 0 || src.mHeight <= 0) return;
    SDL_Texture* texture = TextureFor(image);
    if (!texture) return;
    // Blending an opaque image changes nothing but costs much on the software
    // renderer (a full-window background above all), so it is copied.
    bool opaque = image->IsOpaque() && (!colorize || color.mAlpha == 255);
    SDL_SetTextureBlendMode(texture, additive ? SDL_BLENDMODE_ADD
                                     : opaque ? SDL_BLENDMODE_NONE
                                              : SDL_BLENDMODE_BLEND);
    if (colorize) {
        SDL_SetTextureColorMod(texture, static_cast<Uint8>(color.mRed),
                               static_cast<Uint8>(color.mGreen), static_cast<Uint8>(color.mBlue));
        SDL_SetTextureAlphaMod(texture, static_cast<Uint8>(color.mAlpha));
    } else {
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
    }
    SDL_Rect s{src.mX, src.mY, src.mWidth, src.mHeight};
    SDL_Rect d{dest.mX, dest.mY, dest.mWidth, dest.mHeight};
    if (angleRadians != 0.0) {
        // The game turns counter-clockwise; SDL turns clockwise in degrees.
        SDL_RenderCopyEx(mRenderer, texture, &s, &d, -angleRadians * 180.0 / M_PI, nullptr,
                         SDL_FLIP_NONE);
    } else {
        SDL_RenderCopy(mRenderer, texture, &s, &d);
    }
}

bool RenderTarget::ReadPixels(std::vector<uint32_t>& pixels, int& width, int& height) {
    if (!mRenderer) return false;
    width = mWidth;
    height = mHeight;
    pixels.assign(static_cast<size_t>(width) * height, 0);
    SDL_Rect area{0, 0, width, height};
    return SDL_RenderReadPixels(mRenderer, &area, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                                width * 4) == 0;
}

bool RenderTarget::SaveScreenshot(const std::string& path) {
    std::vector<uint32_t> pixels;
    int width = 0, height = 0;
    if (!ReadPixels(pixels, width, height)) return false;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height, 32,
                                                              width * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return false;
    bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    return ok;
}

void RenderTarget::LogicalToWindow(int x, int y, int& wx, int& wy) const {
    wx = x;
    wy = y;
    if (!mRenderer) return;
    SDL_RenderLogicalToWindow(mRenderer, static_cast<float>(x), static_cast<float>(y), &wx, &wy);
}

uint32_t RenderTarget::GetWindowId() const {
    return mWindow ? SDL_GetWindowID(mWindow) : 0;
}

bool GetWindowClientSize(uint32_t windowId, int& width, int& height) {
    width = 0;
    height = 0;
    SDL_Window* window = windowId ? SDL_GetWindowFromID(windowId) : nullptr;
    if (!window) return false;
    if (SDL_Renderer* renderer = SDL_GetRenderer(window)) {
        SDL_RenderGetLogicalSize(renderer, &width, &height);
    }
    if (width <= 0 || height <= 0) SDL_GetWindowSize(window, &width, &height);
    return true;
}

}  // namespace Sexy
