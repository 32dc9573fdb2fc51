// The window, its renderer, the textures of images, screenshots and the icon.
#include "platform/RenderTarget.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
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
    const std::string probed = ProbedOpenGLRenderer();
    if (IsSoftwareRasterizerName(probed.c_str())) return nullptr;
    // Without the probe's answer OpenGL is tried in the game itself, but only
    // where a graphics device could carry it: on the processor its libraries
    // would stay resident for the whole run.
    if (probed.empty() && !HasGraphicsDevice()) return nullptr;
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
    mClearPending = false;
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
    ForgetKeptWindow();
    return true;
}

int RenderTarget::RefreshRate() const {
    SDL_DisplayMode mode;
    int display = mWindow ? SDL_GetWindowDisplayIndex(mWindow) : 0;
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return 0;
    return mode.refresh_rate;
}

// Without 3D hardware the clear, and an opaque fill of the whole window after
// it, wait for the frame's next draw: the menus and the board go on with an
// opaque picture over the whole window, which leaves nothing of them to see.
void RenderTarget::Clear() {
    DrawOp op;
    op.kind = DrawOp::kClear;
    Draw(op);
}

void RenderTarget::ClearNow() {
    SDL_SetRenderDrawColor(mRenderer, static_cast<Uint8>(mClearColor.mRed),
                           static_cast<Uint8>(mClearColor.mGreen),
                           static_cast<Uint8>(mClearColor.mBlue), 255);
    SDL_RenderClear(mRenderer);
}

void RenderTarget::ClearIfPending() {
    if (!mClearPending) return;
    mClearPending = false;
    ClearNow();
}

void RenderTarget::Present() {
    if (!mAccelerated) {
        DrawWhatWasLeftOut();
        if (mFrameDraws.size() == mKeepAfter) KeepWindow(mKeepAfter);
        PlanKeptWindow();
    }
    ClearIfPending();
    SDL_RenderPresent(mRenderer);
}

void RenderTarget::FillRect(const Rect& rect, const ColorRGBA& color, bool additive) {
    DrawOp op;
    op.kind = DrawOp::kFill;
    op.dest = rect;
    op.color = color;
    op.additive = additive;
    Draw(op);
}

void RenderTarget::FillRectNow(const Rect& rect, const ColorRGBA& color, bool additive) {
    SDL_Surface* target = mAccelerated ? nullptr : SDL_GetWindowSurface(mWindow);
    SDL_Rect placed, shown;
    if (target && !additive && color.mAlpha >= 255 && SurfaceArea(rect, placed, shown) &&
        CoversTheWholeSurface(*target, placed, shown, SDL_BLENDMODE_NONE, 0.0)) {
        mClearColor = color;
        mClearPending = true;
        return;
    }
    ClearIfPending();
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
    if (HasCurrentNative(*image)) return static_cast<SDL_Texture*>(image->mNativeTexture);
    ReleaseTexture(image);
    SDL_Texture* texture =
        SDL_CreateTexture(mRenderer, TextureFormatFor(*image), SDL_TEXTUREACCESS_STATIC,
                          image->GetWidth(), image->GetHeight());
    if (!texture) return nullptr;
    SDL_UpdateTexture(texture, nullptr, image->GetPixels().data(), image->GetWidth() * 4);
    KeepNative(image, texture);
    return texture;
}

// Without 3D hardware the window surface is drawn into directly: the image's
// own pixels are blitted through a surface that only points at them, so no
// image is held twice.
SDL_Surface* RenderTarget::SurfaceFor(Image* image) {
    if (HasCurrentNative(*image)) return static_cast<SDL_Surface*>(image->mNativeTexture);
    ReleaseTexture(image);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint32_t*>(image->GetPixels().data()), image->GetWidth(), image->GetHeight(), 32,
        image->GetWidth() * 4, TextureFormatFor(*image));
    if (!surface) return nullptr;
    KeepNative(image, surface);
    return surface;
}

bool RenderTarget::HasCurrentNative(const Image& image) const {
    return image.mNativeTexture && image.mNativeOwner == this &&
           image.mNativeGeneration == mGeneration;
}

void RenderTarget::KeepNative(Image* image, void* native) {
    image->mNativeTexture = native;
    image->mNativeGeneration = mGeneration;
    image->mNativeOwner = this;
    mTexturedImages.insert(image);
}

void RenderTarget::DestroyNative(void* native) const {
    if (mAccelerated) {
        SDL_DestroyTexture(static_cast<SDL_Texture*>(native));
    } else {
        SDL_FreeSurface(static_cast<SDL_Surface*>(native));
    }
}

// The software renderer blends a scaled draw pixel by pixel through its
// slowest path; the glyphs of the font and the menu's buttons are drawn at the
// same few sizes every frame. Small draws seen twice at one size keep a copy
// at that size, which then blends through the fast unscaled path.
SDL_Surface* RenderTarget::ScaledSurfaceFor(Image* image, const Rect& src, int width, int height,
                                            bool runs) {
    bool unscaled = width == src.mWidth && height == src.mHeight;
    // Drawn at its own size an image needs no copy, unless the copy is in runs.
    if (unscaled && !runs) return nullptr;
    int most = runs ? kMaxRunPixels : kMaxScaledPixels;
    if (width <= 0 || height <= 0 || static_cast<int64_t>(width) * height > most) return nullptr;
    ScaledKey key{image, src.mX, src.mY, src.mWidth, src.mHeight, width, height, runs};
    auto found = mScaled.find(key);
    if (found != mScaled.end()) {
        if (found->second) return found->second;
        size_t bytes = static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
        if (mScaledBytes + bytes > kMaxScaledBytes) {
            ReleaseScaledTextures();
            return nullptr;
        }
        found->second = MakeScaledSurface(*image, src, width, height, runs);
        if (found->second) mScaledBytes += bytes;
        return found->second;
    }
    if (mScaled.size() >= kMaxScaledCopies) ReleaseScaledTextures();
    // The first draw at a size only marks it: a size seen once (a growing
    // flash) makes no copy.
    mScaled.emplace(key, nullptr);
    return nullptr;
}

SDL_Surface* RenderTarget::MakeScaledSurface(const Image& image, const Rect& src, int width,
                                             int height, bool runs) {
    SDL_Surface* whole = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint32_t*>(image.GetPixels().data()), image.GetWidth(), image.GetHeight(), 32,
        image.GetWidth() * 4, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* scaled =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, TextureFormatFor(image));
    if (whole && scaled) {
        SDL_SetSurfaceBlendMode(whole, SDL_BLENDMODE_NONE);
        SDL_Rect s{src.mX, src.mY, src.mWidth, src.mHeight};
        if (SDL_BlitScaled(whole, &s, scaled, nullptr) != 0) {
            SDL_FreeSurface(scaled);
            scaled = nullptr;
        }
    }
    // Blended through its runs, a copy skips its transparent pixels and
    // copies its opaque ones; the runs then replace its pixels.
    if (scaled && runs) SDL_SetSurfaceRLE(scaled, 1);
    SDL_FreeSurface(whole);
    return scaled;
}

void RenderTarget::ReleaseScaledTextures(Image* image) {
    auto first = image ? mScaled.lower_bound(ScaledKey{image, INT_MIN, 0, 0, 0, 0, 0, false})
                       : mScaled.begin();
    auto last = first;
    while (last != mScaled.end() && (!image || last->first.image == image)) {
        if (last->second) {
            SDL_FreeSurface(last->second);
            mScaledBytes -= static_cast<size_t>(last->first.width) * last->first.height * 4;
        }
        ++last;
    }
    mScaled.erase(first, last);
}

void RenderTarget::ReleaseTexture(Image* image) {
    // The kept window shows the image: the draws waiting are made while it
    // is still there, and the copy is let go.
    if (std::any_of(mKeptDraws.begin(), mKeptDraws.end(),
                    [image](const DrawOp& op) { return op.image == image; })) {
        DrawWhatWasLeftOut();
        ForgetKeptWindow();
    }
    ReleaseScaledTextures(image);
    if (image->mNativeTexture && image->mNativeOwner == this) {
        if (image->mNativeGeneration == mGeneration) DestroyNative(image->mNativeTexture);
        mTexturedImages.erase(image);
    }
    image->mNativeTexture = nullptr;
    image->mNativeOwner = nullptr;
}

void RenderTarget::ReleaseAllTextures() {
    ForgetKeptWindow();
    ReleaseScaledTextures();
    std::set<Image*> images;
    images.swap(mTexturedImages);
    for (Image* image : images) {
        if (image->mNativeGeneration == mGeneration && image->mNativeTexture) {
            DestroyNative(image->mNativeTexture);
        }
        image->mNativeTexture = nullptr;
        image->mNativeOwner = nullptr;
    }
}

namespace {

SDL_BlendMode BlendModeFor(const Image& image, bool additive, bool colorize,
                           const ColorRGBA& color) {
    // Blending an opaque image changes nothing but costs much on the software
    // renderer (a full-window background above all), so it is copied.
    bool opaque = image.IsOpaque() && (!colorize || color.mAlpha == 255);
    return additive ? SDL_BLENDMODE_ADD : opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
}

Uint8 ModFor(bool colorize, int channel) {
    return colorize ? static_cast<Uint8>(channel) : 255;
}

void SetSurfaceLook(SDL_Surface* surface, SDL_BlendMode mode, bool colorize,
                    const ColorRGBA& color) {
    SDL_SetSurfaceBlendMode(surface, mode);
    SDL_SetSurfaceColorMod(surface, ModFor(colorize, color.mRed), ModFor(colorize, color.mGreen),
                           ModFor(colorize, color.mBlue));
    SDL_SetSurfaceAlphaMod(surface, ModFor(colorize, color.mAlpha));
}

// A coordinate in the window surface's pixels. Draws far past the window are
// held well inside the int range, so that a corner plus a size never
// overflows; what lies out there is clipped away anyway.
int SurfacePixel(int logical, float scale) {
    const float kFarthest = 1 << 28;
    float pixel = static_cast<float>(logical) * scale;
    if (!(pixel > -kFarthest)) return -(1 << 28);
    if (!(pixel < kFarthest)) return 1 << 28;
    return static_cast<int>(pixel);
}

// The source part turned by angle radians (counter-clockwise on screen)
// around its centre and scaled, sampled at the nearest pixel, into a new
// surface just large enough for it; the corners outside are transparent.
SDL_Surface* RotatedCopy(const Image& image, const SDL_Rect& src, int width, int height,
                         double angle) {
    double c = std::cos(angle), s = std::sin(angle);
    double halfW = width * 0.5, halfH = height * 0.5;
    int outW = static_cast<int>(std::ceil(std::fabs(width * c) + std::fabs(height * s)));
    int outH = static_cast<int>(std::ceil(std::fabs(width * s) + std::fabs(height * c)));
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, outW, outH, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) return nullptr;
    double scaleX = static_cast<double>(src.w) / width,
           scaleY = static_cast<double>(src.h) / height;
    const uint32_t* pixels = image.GetPixels().data();
    for (int y = 0; y < outH; ++y) {
        uint32_t* row =
            reinterpret_cast<uint32_t*>(static_cast<char*>(out->pixels) + y * out->pitch);
        double dy = y + 0.5 - outH * 0.5;
        for (int x = 0; x < outW; ++x) {
            double dx = x + 0.5 - outW * 0.5;
            double u = dx * c - dy * s + halfW, v = dx * s + dy * c + halfH;
            int sx = static_cast<int>(std::floor(u * scaleX)),
                sy = static_cast<int>(std::floor(v * scaleY));
            bool inside = u >= 0 && v >= 0 && sx >= 0 && sy >= 0 && sx < src.w && sy < src.h;
            row[x] = inside
                         ? pixels[static_cast<size_t>(src.y + sy) * image.GetWidth() + src.x + sx]
                         : 0;
        }
    }
    return out;
}

}  // namespace

void RenderTarget::DrawImage(Image* image, const Rect& src, const Rect& dest, double angleRadians,
                             bool additive, bool colorize, const ColorRGBA& color) {
    if (!image || !mRenderer || src.mWidth <= 0 || src.mHeight <= 0) return;
    // The menus tint with opaque white, which changes no pixel but would send
    // every draw through the slower modulating blits.
    if (colorize && color.mRed == 255 && color.mGreen == 255 && color.mBlue == 255 &&
        color.mAlpha == 255) {
        colorize = false;
    }
    DrawOp op;
    op.kind = DrawOp::kImage;
    op.image = image;
    op.src = src;
    op.dest = dest;
    op.angleRadians = angleRadians;
    op.additive = additive;
    op.colorize = colorize;
    op.color = color;
    Draw(op);
}

void RenderTarget::DrawImageNow(Image* image, const Rect& src, const Rect& dest,
                                double angleRadians, bool additive, bool colorize,
                                const ColorRGBA& color) {
    if (!mAccelerated) {
        BlitImage(image, src, dest, angleRadians, BlendModeFor(*image, additive, colorize, color),
                  colorize, color);
        return;
    }
    ClearIfPending();
    SDL_Texture* texture = TextureFor(image);
    if (!texture) return;
    SDL_SetTextureBlendMode(texture, BlendModeFor(*image, additive, colorize, color));
    SDL_SetTextureColorMod(texture, ModFor(colorize, color.mRed), ModFor(colorize, color.mGreen),
                           ModFor(colorize, color.mBlue));
    SDL_SetTextureAlphaMod(texture, ModFor(colorize, color.mAlpha));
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

// The rectangle in the window surface's pixels and the part of the surface
// that shows the game (all of it in a window, the letterboxed middle in full
// screen), as the software renderer places its own draws.
bool RenderTarget::SurfaceArea(const Rect& dest, SDL_Rect& placed, SDL_Rect& shown) const {
    float scaleX = 1.0f, scaleY = 1.0f;
    SDL_Rect viewport{0, 0, mWidth, mHeight};
    SDL_RenderGetScale(mRenderer, &scaleX, &scaleY);
    SDL_RenderGetViewport(mRenderer, &viewport);
    shown = SDL_Rect{SurfacePixel(viewport.x, scaleX), SurfacePixel(viewport.y, scaleY),
                     SurfacePixel(viewport.w, scaleX), SurfacePixel(viewport.h, scaleY)};
    placed =
        SDL_Rect{shown.x + SurfacePixel(dest.mX, scaleX), shown.y + SurfacePixel(dest.mY, scaleY),
                 SurfacePixel(dest.mWidth, scaleX), SurfacePixel(dest.mHeight, scaleY)};
    return placed.w > 0 && placed.h > 0;
}

// An opaque copy, unturned, over every pixel of the window surface.
bool RenderTarget::CoversTheWholeSurface(const SDL_Surface& target, const SDL_Rect& placed,
                                         const SDL_Rect& shown, int blendMode,
                                         double angleRadians) {
    bool wholeSurface = shown.x == 0 && shown.y == 0 && shown.w == target.w && shown.h == target.h;
    return blendMode == SDL_BLENDMODE_NONE && angleRadians == 0.0 && wholeSurface &&
           placed.x <= 0 && placed.y <= 0 && placed.x + placed.w >= target.w &&
           placed.y + placed.h >= target.h;
}

// On 3D hardware every draw is made at once; the software renderer first
// sees whether the kept window holds it.
void RenderTarget::Draw(const DrawOp& op) {
    if (mAccelerated || !LeftOut(op)) Perform(op);
}

void RenderTarget::Perform(const DrawOp& op) {
    switch (op.kind) {
        case DrawOp::kClear:
            mClearColor = ColorRGBA::FromRGB(0, 0, 0);
            if (mAccelerated) {
                ClearNow();
            } else {
                mClearPending = true;
            }
            break;
        case DrawOp::kFill:
            FillRectNow(op.dest, op.color, op.additive);
            break;
        case DrawOp::kImage:
            DrawImageNow(op.image, op.src, op.dest, op.angleRadians, op.additive, op.colorize,
                         op.color);
            break;
    }
}

// True when the draw waits: the frame's draws so far are the kept window's.
// The draw that completes them puts the kept window in place of them all.
bool RenderTarget::LeftOut(const DrawOp& op) {
    const size_t index = mFrameDraws.size();
    if (index >= kMostRecordedDraws) return false;
    mFrameDraws.push_back(op);
    if (mLeavingOut) {
        if (op == mKeptDraws[index]) {
            if (index + 1 < mKeptDraws.size()) return true;
            mLeavingOut = false;
            if (RestoreKeptWindow()) return true;
            for (const DrawOp& waiting : mFrameDraws) Perform(waiting);
            return true;
        }
        mLeavingOut = false;
        for (size_t i = 0; i < index; ++i) Perform(mFrameDraws[i]);
    }
    if (index == mKeepAfter) KeepWindow(index);
    return false;
}

void RenderTarget::DrawWhatWasLeftOut() {
    if (!mLeavingOut || mFrameDraws.empty()) return;
    mLeavingOut = false;
    for (const DrawOp& op : mFrameDraws) Perform(op);
}

namespace {

bool SameShape(const SDL_Surface& a, const SDL_Surface& b) {
    return a.w == b.w && a.h == b.h && a.format->format == b.format->format;
}

void CopyPixels(SDL_Surface& from, SDL_Surface& to) {
    SDL_LockSurface(&from);
    SDL_LockSurface(&to);
    const size_t rowBytes = static_cast<size_t>(from.w) * from.format->BytesPerPixel;
    for (int row = 0; row < from.h; ++row) {
        std::memcpy(static_cast<char*>(to.pixels) + row * to.pitch,
                    static_cast<const char*>(from.pixels) + row * from.pitch, rowBytes);
    }
    SDL_UnlockSurface(&to);
    SDL_UnlockSurface(&from);
}

}  // namespace

// The window after the frame's first draws, when the frame began with a
// clear (nothing of an earlier frame shows) and repeats the previous frame
// up to there.
void RenderTarget::KeepWindow(size_t draws) {
    mKeepAfter = kNoDraw;
    if (draws == 0 || mFrameDraws[0].kind != DrawOp::kClear || mPreviousFrameDraws.size() < draws ||
        !std::equal(mFrameDraws.begin(), mFrameDraws.begin() + static_cast<ptrdiff_t>(draws),
                    mPreviousFrameDraws.begin())) {
        return;
    }
    SDL_Surface* target = SDL_GetWindowSurface(mWindow);
    if (!target) return;
    ClearIfPending();
    SDL_RenderFlush(mRenderer);
    if (mKeptWindow && !SameShape(*mKeptWindow, *target)) ForgetKeptWindow();
    if (!mKeptWindow) {
        mKeptWindow =
            SDL_CreateRGBSurfaceWithFormat(0, target->w, target->h, 32, target->format->format);
    }
    if (!mKeptWindow) return;
    CopyPixels(*target, *mKeptWindow);
    mKeptDraws.assign(mFrameDraws.begin(), mFrameDraws.begin() + static_cast<ptrdiff_t>(draws));
}

bool RenderTarget::RestoreKeptWindow() {
    SDL_Surface* target = SDL_GetWindowSurface(mWindow);
    if (!target || !mKeptWindow || !SameShape(*mKeptWindow, *target)) return false;
    SDL_RenderFlush(mRenderer);
    CopyPixels(*mKeptWindow, *target);
    mClearPending = false;
    return true;
}

// At the end of a frame: when the kept window did not serve it, the next
// frame keeps the window after the draws this one shared with the one before.
// One that served it gives way to a longer one only once half a second of
// frames all shared more draws: the paddle at rest for a moment would
// otherwise be kept, and missed again at its next move.
void RenderTarget::PlanKeptWindow() {
    size_t common = 0;
    const size_t most = std::min(mFrameDraws.size(), mPreviousFrameDraws.size());
    while (common < most && mFrameDraws[common] == mPreviousFrameDraws[common]) ++common;
    const bool keptServed = !mKeptDraws.empty() && mKeptDraws.size() <= mFrameDraws.size() &&
                            std::equal(mKeptDraws.begin(), mKeptDraws.end(), mFrameDraws.begin());
    mKeepAfter = kNoDraw;
    if (!keptServed) {
        mLongerFrames = 0;
        if (common >= kFewestKeptDraws) mKeepAfter = common;
    } else if (common > mKeptDraws.size()) {
        mLongerCommon = mLongerFrames == 0 ? common : std::min(mLongerCommon, common);
        if (++mLongerFrames >= kFramesBeforeLonger) {
            mKeepAfter = mLongerCommon;
            mLongerFrames = 0;
        }
    } else {
        mLongerFrames = 0;
    }
    mPreviousFrameDraws.swap(mFrameDraws);
    mFrameDraws.clear();
    mLeavingOut = !mKeptDraws.empty();
}

void RenderTarget::ForgetKeptWindow() {
    mLeavingOut = false;
    mKeptDraws.clear();
    mPreviousFrameDraws.clear();
    mKeepAfter = kNoDraw;
    if (mKeptWindow) SDL_FreeSurface(mKeptWindow);
    mKeptWindow = nullptr;
}

void RenderTarget::BlitImage(Image* image, const Rect& src, const Rect& dest, double angleRadians,
                             int blendMode, bool colorize, const ColorRGBA& color) {
    auto mode = static_cast<SDL_BlendMode>(blendMode);
    SDL_Surface* target = SDL_GetWindowSurface(mWindow);
    SDL_Surface* surface = SurfaceFor(image);
    SDL_Rect placed, shown;
    if (!target || !surface || !SurfaceArea(dest, placed, shown)) return;
    if (CoversTheWholeSurface(*target, placed, shown, mode, angleRadians)) {
        mClearPending = false;
    } else {
        ClearIfPending();
    }
    // Fills and clears wait in the renderer's queue; they come first.
    SDL_RenderFlush(mRenderer);
    SDL_SetClipRect(target, &shown);
    SDL_Rect s{src.mX, src.mY, src.mWidth, src.mHeight};
    if (angleRadians != 0.0) {
        BlitRotated(*image, s, placed, angleRadians, mode, colorize, color, target);
    } else if (SDL_Surface* scaled = ScaledSurfaceFor(image, src, placed.w, placed.h,
                                                      mode == SDL_BLENDMODE_BLEND && !colorize)) {
        SetSurfaceLook(scaled, mode, colorize, color);
        SDL_BlitSurface(scaled, nullptr, target, &placed);
    } else if (s.w == placed.w && s.h == placed.h) {
        SetSurfaceLook(surface, mode, colorize, color);
        SDL_BlitSurface(surface, &s, target, &placed);
    } else {
        SetSurfaceLook(surface, mode, colorize, color);
        SDL_BlitScaled(surface, &s, target, &placed);
    }
    SDL_SetClipRect(target, nullptr);
}

void RenderTarget::BlitRotated(const Image& image, const SDL_Rect& src, const SDL_Rect& placed,
                               double angleRadians, int blendMode, bool colorize,
                               const ColorRGBA& color, SDL_Surface* target) {
    auto mode = static_cast<SDL_BlendMode>(blendMode);
    SDL_Surface* turned = RotatedCopy(image, src, placed.w, placed.h, angleRadians);
    if (!turned) return;
    // The corners around the turned image let the window through.
    SetSurfaceLook(turned, mode == SDL_BLENDMODE_NONE ? SDL_BLENDMODE_BLEND : mode, colorize,
                   color);
    SDL_Rect at{placed.x + placed.w / 2 - turned->w / 2, placed.y + placed.h / 2 - turned->h / 2,
                turned->w, turned->h};
    SDL_BlitSurface(turned, nullptr, target, &at);
    SDL_FreeSurface(turned);
}

bool RenderTarget::ReadPixels(std::vector<uint32_t>& pixels, int& width, int& height) {
    if (!mRenderer) return false;
    DrawWhatWasLeftOut();
    ClearIfPending();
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
