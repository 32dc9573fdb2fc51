#include "platform/ImageLoader.h"

#include <SDL.h>
#include <SDL_image.h>
#include <strings.h>

#include <cstring>
#include <mutex>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/Image.h"

namespace Sexy {

namespace {

bool HasExtension(const std::string& path, const char* extension) {
    size_t n = std::strlen(extension);
    return path.size() >= n && ::strcasecmp(path.c_str() + path.size() - n, extension) == 0;
}

// Only the four formats the game ships are read; TGA has no signature, so it
// is recognised by its name.
SDL_Surface* Decode(SDL_RWops* file, const std::string& path) {
    if (IMG_isPNG(file) || IMG_isJPG(file) || IMG_isGIF(file)) return IMG_Load_RW(file, 0);
    if (HasExtension(path, ".tga")) return IMG_LoadTGA_RW(file);
    return nullptr;
}

// SDL_image keeps unguarded state of its own (which decoders it has set up)
// and SDL shares pixel formats between surfaces, so the loading thread and
// the main thread read one image at a time.
std::mutex decodeMutex;

}  // namespace

Image* LoadImageFromFile(const std::string& gamePath) {
    std::string path = ResolvePath(gamePath);
    std::lock_guard<std::mutex> lock(decodeMutex);
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) return nullptr;
    SDL_Surface* decoded = Decode(file, path);
    SDL_RWclose(file);
    if (!decoded) return nullptr;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(decoded);
    if (!argb) return nullptr;
    // A header may claim no pixels at all (a TGA of width 0): no image.
    if (argb->w <= 0 || argb->h <= 0) {
        SDL_FreeSurface(argb);
        return nullptr;
    }

    std::vector<uint32_t> pixels(static_cast<size_t>(argb->w) * static_cast<size_t>(argb->h));
    SDL_LockSurface(argb);
    for (int row = 0; row < argb->h; ++row) {
        const uint8_t* source = static_cast<const uint8_t*>(argb->pixels) + row * argb->pitch;
        std::memcpy(&pixels[static_cast<size_t>(row) * argb->w], source,
                    static_cast<size_t>(argb->w) * 4);
    }
    SDL_UnlockSurface(argb);
    Image* image = new Image(argb->w, argb->h, std::move(pixels));
    SDL_FreeSurface(argb);
    return image;
}

}  // namespace Sexy
