// The window, its renderer, the textures of images, screenshots and the icon.
#include "platform/RenderTarget.h"

#include <SDL.h>
#include <SDL_image.h>

#include <climits>
#include <cmath>
#include <cstring>

#include "platform/Color.h"
#include "platform/Image.h"
#include "platform/RendererProbe.h"

namespace Sexy {

RenderTarget::~RenderTarget() {
    Close();
}

bool RenderTarget::Open(const std::string& title, int width, int height, bool fullScreen,
                        bool want3D) {
    mWidth = width;
    mHeight = height;
    mFullScreen = fullScreen;
    mTitle = title;
    mWindow = CreateWindow(SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    if (!mWindow) return false;
    if (!MakeRenderer(want3D)) {
        SDL_DestroyWindow(mWindow);
        mWindow = nullptr;
        return false;
    }
    return true;
}

void RenderTarget::SetIcon(const Image& image) {
    if (mIcon) SDL_FreeSurface(mIcon);
    mIcon = SDL_CreateRGBSurfaceWithFormat(0, image.GetWidth(), image.GetHeight(), 32,
                                           SDL_PIXELFORMAT_ARGB8888);
    if (!mIcon) return;
    for (int row = 0; row < image.GetHeight(); ++row) {
        std::memcpy(static_cast<char*>(mIcon->pixels) + row * mIcon->pitch,
                    image.GetPixels().data() + static_cast<size_t>(row) * image.GetWidth(),
                    static_cast<size_t>(image.GetWidth()) * 4);
    }
    if (mWindow) SDL_SetWindowIcon(mWindow, mIcon);
}

void RenderTarget::Close() {
    if (mIcon) SDL_FreeSurface(mIcon);
    mIcon = nullptr;
    ReleaseAllTextures();
    if (mRenderer) SDL_DestroyRenderer(mRenderer);
    if (mWindow) SDL_DestroyWindow(mWindow);
    mRenderer = nullptr;
    mWindow = nullptr;
}

namespace {

// OpenGL drawn by the processor (Mesa's llvmpipe, softpipe or swrast) is no
// 3D hardware: the software renderer on the window surface costs a fraction
// of it. The renderer's context is current right after it was made.
bool IsSoftwareRasterizer(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0) return true;
    if (std::strncmp(info.name, "opengl", 6) != 0) return false;
    using GetStringProc = const unsigned char* (*)(unsigned);
    auto getString = reinterpret_cast<GetStringProc>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned kGlRenderer = 0x1F01;
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    return name && IsSoftwareRasterizerName(reinterpret_cast<const char*>(name));
}

}  // namespace

SDL_Renderer* RenderTarget::MakeAcceleratedRenderer() {
    if (IsSoftwareRasterizerName(ProbedOpenGLRenderer().c_str())) return nullptr;
    SDL_Renderer* renderer =
        SDL_CreateRenderer(mWindow, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) return nullptr;
    SDL_RendererInfo info;
    bool accelerated = SDL_GetRendererInfo(renderer, &info) == 0 &&
                       (info.flags & SDL_RENDERER_ACCELERATED) != 0 &&
                       std::strcmp(info.name, "software") != 0;
    if (accelerated && !IsSoftwareRasterizer(renderer)) return renderer;
    SDL_DestroyRenderer(renderer);
    // A window that once held an OpenGL context is made anew, so that the
    // software renderer presents through the plain window surface.
    RemakeWindow();
    return nullptr;
}

SDL_Renderer* RenderTarget::MakeSoftwareRenderer() {
    // Without this the window surface itself goes through OpenGL, which on a
    // machine without 3D hardware is the processor again.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return mWindow ? SDL_CreateRenderer(mWindow, -1, SDL_RENDERER_SOFTWARE) : nullptr;
}

void RenderTarget::RemakeWindow() {
    int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
    SDL_GetWindowPosition(mWindow, &x, &y);
    SDL_DestroyWindow(mWindow);
    mWindow = CreateWindow(x, y);
}

SDL_Window* RenderTarget::CreateWindow(int x, int y) {
    uint32_t flags = SDL_WINDOW_SHOWN | (mFullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    SDL_Window* window = SDL_CreateWindow(mTitle.c_str(), x, y, mWidth, mHeight, flags);
    if (window && mIcon) SDL_SetWindowIcon(window, mIcon);
    return window;
}

bool RenderTarget::MakeRenderer(bool want3D) {
    mRenderer = nullptr;
    mAccelerated = false;
    mVSync = false;
    if (want3D) mRenderer = MakeAcceleratedRenderer();
    if (mRenderer) {
        SDL_RendererInfo info;
        mAccelerated = true;
        if (SDL_GetRendererInfo(mRenderer, &info) == 0) {
            mVSync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
        }
    } else {
        mRenderer = MakeSoftwareRenderer();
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
    // An opaque fill is a plain fill: blending it costs the software renderer
    // a multiplication per pixel of the whole window.
    SDL_SetRenderDrawBlendMode(mRenderer, additive              ? SDL_BLENDMODE_ADD
                                          : color.mAlpha >= 255 ? SDL_BLENDMODE_NONE
                                                                : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(mRenderer, static_cast<Uint8>(color.mRed),
                           static_cast<Uint8>(color.mGreen), static_cast<Uint8>(color.mBlue),
                           static_cast<Uint8>(color.mAlpha));
    SDL_Rect r{rect.mX, rect.mY, rect.mWidth, rect.mHeight};
    SDL_RenderFillRect(mRenderer, &r);
}

// The software renderer copies an opaque image that has the window surface's
// own format row by row; any other format is converted pixel by pixel at
// every draw. The pixels keep their bits: the surface ignores the top byte.
uint32_t RenderTarget::TextureFormatFor(const Image& image) const {
    if (mAccelerated || !image.IsOpaque()) return SDL_PIXELFORMAT_ARGB8888;
    SDL_Surface* surface = SDL_GetWindowSurface(mWindow);
    if (surface && surface->format->format == SDL_PIXELFORMAT_RGB888) return SDL_PIXELFORMAT_RGB888;
    return SDL_PIXELFORMAT_ARGB8888;
}

SDL_Texture* RenderTarget::TextureFor(Image* image) {
    if (image->mNativeTexture && image->mNativeOwner == this &&
        image->mNativeGeneration == mGeneration) {
        return static_cast<SDL_Texture*>(image->mNativeTexture);
    }
    ReleaseTexture(image);
    SDL_Texture* texture =
        SDL_CreateTexture(mRenderer, TextureFormatFor(*image), SDL_TEXTUREACCESS_STATIC,
                          image->GetWidth(), image->GetHeight());
    if (!texture) return nullptr;
    SDL_UpdateTexture(texture, nullptr, image->GetPixels().data(), image->GetWidth() * 4);
    image->mNativeTexture = texture;
    image->mNativeGeneration = mGeneration;
    image->mNativeOwner = this;
    mTexturedImages.insert(image);
    return texture;
}

// The software renderer blends a scaled draw pixel by pixel through its
// slowest path; the glyphs of the font and the menu's buttons are drawn at the
// same few sizes every frame. Small draws seen twice at one size keep a copy
// at that size, which then blends through the fast unscaled path.
SDL_Texture* RenderTarget::ScaledTextureFor(Image* image, const Rect& src, int width, int height) {
    if (mAccelerated || width <= 0 || height <= 0 || width * height > kMaxScaledPixels) {
        return nullptr;
    }
    ScaledKey key{image, src.mX, src.mY, src.mWidth, src.mHeight, width, height};
    auto found = mScaled.find(key);
    if (found != mScaled.end()) {
        if (found->second) return found->second;
        size_t bytes = static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
        if (mScaledBytes + bytes > kMaxScaledBytes) {
            ReleaseScaledTextures();
            return nullptr;
        }
        found->second = MakeScaledTexture(*image, src, width, height);
        if (found->second) mScaledBytes += bytes;
        return found->second;
    }
    if (mScaled.size() >= kMaxScaledCopies) ReleaseScaledTextures();
    // The first draw at a size only marks it: a size seen once (a growing
    // flash) makes no copy.
    mScaled.emplace(key, nullptr);
    return nullptr;
}

SDL_Texture* RenderTarget::MakeScaledTexture(const Image& image, const Rect& src, int width,
                                             int height) {
    SDL_Surface* whole = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint32_t*>(image.GetPixels().data()), image.GetWidth(), image.GetHeight(), 32,
        image.GetWidth() * 4, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* scaled =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Texture* texture = nullptr;
    if (whole && scaled) {
        SDL_SetSurfaceBlendMode(whole, SDL_BLENDMODE_NONE);
        SDL_Rect s{src.mX, src.mY, src.mWidth, src.mHeight};
        if (SDL_BlitScaled(whole, &s, scaled, nullptr) == 0) {
            texture = SDL_CreateTexture(mRenderer, TextureFormatFor(image),
                                        SDL_TEXTUREACCESS_STATIC, width, height);
        }
        if (texture) SDL_UpdateTexture(texture, nullptr, scaled->pixels, scaled->pitch);
    }
    SDL_FreeSurface(whole);
    SDL_FreeSurface(scaled);
    return texture;
}

void RenderTarget::ReleaseScaledTextures(Image* image) {
    auto first =
        image ? mScaled.lower_bound(ScaledKey{image, INT_MIN, 0, 0, 0, 0, 0}) : mScaled.begin();
    auto last = first;
    while (last != mScaled.end() && (!image || last->first.image == image)) {
        if (last->second) {
            SDL_DestroyTexture(last->second);
            mScaledBytes -= static_cast<size_t>(last->first.width) * last->first.height * 4;
        }
        ++last;
    }
    mScaled.erase(first, last);
}

void RenderTarget::ReleaseTexture(Image* image) {
    ReleaseScaledTextures(image);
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
    ReleaseScaledTextures();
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
    if (angleRadians == 0.0 && (s.w != d.w || s.h != d.h)) {
        if (SDL_Texture* scaled = ScaledTextureFor(image, src, d.w, d.h)) {
            SDL_SetTextureBlendMode(scaled, [&] {
                SDL_BlendMode mode;
                SDL_GetTextureBlendMode(texture, &mode);
                return mode;
            }());
            Uint8 r = 255, g = 255, b = 255, a = 255;
            SDL_GetTextureColorMod(texture, &r, &g, &b);
            SDL_GetTextureAlphaMod(texture, &a);
            SDL_SetTextureColorMod(scaled, r, g, b);
            SDL_SetTextureAlphaMod(scaled, a);
            SDL_RenderCopy(mRenderer, scaled, nullptr, &d);
            return;
        }
    }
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
