// PNG, JPEG, TGA and GIF files checked and decoded, with the sizes that are refused.
#include "platform/ImageLoader.h"

#include <SDL.h>
#include <SDL_image.h>
#include <strings.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include "platform/Diagnostics.h"
#include "platform/FileSystem.h"
#include "platform/Image.h"

namespace Sexy {

namespace {

bool HasExtension(const std::string& path, const char* extension) {
    size_t n = std::strlen(extension);
    return path.size() >= n && ::strcasecmp(path.c_str() + path.size() - n, extension) == 0;
}

// The decoders take a header's word for the size of what they allocate.
constexpr uint32_t kMaxImageSide = 8192;

struct ImageSize {
    uint32_t width = 0;
    uint32_t height = 0;
};

bool ReadAt(SDL_RWops* file, Sint64 offset, uint8_t* out, size_t count) {
    return SDL_RWseek(file, offset, RW_SEEK_SET) == offset &&
           SDL_RWread(file, out, 1, count) == count;
}

uint32_t BigEndian16(const uint8_t* bytes) {
    return static_cast<uint32_t>(bytes[0]) << 8 | bytes[1];
}

uint32_t BigEndian32(const uint8_t* bytes) {
    return BigEndian16(bytes) << 16 | BigEndian16(bytes + 2);
}

uint32_t LittleEndian16(const uint8_t* bytes) {
    return static_cast<uint32_t>(bytes[1]) << 8 | bytes[0];
}

// The first chunk of a PNG is its IHDR.
bool ReadPngSize(SDL_RWops* file, ImageSize& size) {
    uint8_t header[24];
    if (!ReadAt(file, 0, header, sizeof header) || std::memcmp(header + 12, "IHDR", 4) != 0) {
        return false;
    }
    size.width = BigEndian32(header + 16);
    size.height = BigEndian32(header + 20);
    return true;
}

// SDL_image's PNG reader does not see a read past the end of the file: the
// decoder goes on with stale bytes, which can keep it inflating for minutes.
// A PNG is decoded only when its chunks reach their end chunk inside the file.
bool HasWholePngChunks(SDL_RWops* file) {
    const Sint64 fileSize = SDL_RWsize(file);
    Sint64 offset = 8;
    uint8_t chunk[8];
    while (fileSize > 0 && offset + 12 <= fileSize && ReadAt(file, offset, chunk, sizeof chunk)) {
        const Sint64 next = offset + 12 + static_cast<Sint64>(BigEndian32(chunk));
        if (next > fileSize) return false;
        if (std::memcmp(chunk + 4, "IEND", 4) == 0) return true;
        offset = next;
    }
    return false;
}

bool IsStartOfFrame(uint8_t marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// The segments before the first start-of-frame marker are skipped by their
// lengths; the scan data comes after it.
bool ReadJpegSize(SDL_RWops* file, ImageSize& size) {
    Sint64 offset = 2;
    uint8_t marker[4];
    while (ReadAt(file, offset, marker, 2)) {
        if (marker[0] != 0xFF) return false;
        if (marker[1] == 0xFF) {  // fill byte
            ++offset;
            continue;
        }
        if (marker[1] == 0x01 || (marker[1] >= 0xD0 && marker[1] <= 0xD8)) {  // no length
            offset += 2;
            continue;
        }
        if (marker[1] == 0xD9 || marker[1] == 0xDA) return false;  // no frame before the scan
        uint8_t segment[7];
        if (!ReadAt(file, offset + 2, segment, sizeof segment)) return false;
        uint32_t length = BigEndian16(segment);
        if (length < 2) return false;
        if (IsStartOfFrame(marker[1])) {
            size.height = BigEndian16(segment + 3);
            size.width = BigEndian16(segment + 5);
            return true;
        }
        offset += 2 + length;
    }
    return false;
}

bool ReadTgaSize(SDL_RWops* file, ImageSize& size) {
    uint8_t header[18];
    if (!ReadAt(file, 0, header, sizeof header)) return false;
    size.width = LittleEndian16(header + 12);
    size.height = LittleEndian16(header + 14);
    return true;
}

uint32_t LittleEndian32(const uint8_t* bytes) {
    return LittleEndian16(bytes + 2) << 16 | LittleEndian16(bytes);
}

// The rows of a bitmap run upwards, or downwards when its height is negative.
uint32_t BitmapSide(uint32_t stored) {
    int64_t side = static_cast<int32_t>(stored);
    return static_cast<uint32_t>(std::min<int64_t>(side < 0 ? -side : side, UINT32_MAX));
}

// An OS/2 bitmap has a 12-byte header of 16-bit sides, every later kind
// 32-bit ones.
bool ReadBmpSize(SDL_RWops* file, ImageSize& size) {
    uint8_t header[26];
    if (!ReadAt(file, 0, header, sizeof header)) return false;
    if (LittleEndian32(header + 14) == 12) {
        size.width = LittleEndian16(header + 18);
        size.height = LittleEndian16(header + 20);
    } else {
        size.width = BitmapSide(LittleEndian32(header + 18));
        size.height = BitmapSide(LittleEndian32(header + 22));
    }
    return true;
}

// The formats the game's image folders are searched for.
enum class Format { kNone, kPng, kJpeg, kTga, kBmp };

bool StartsWith(SDL_RWops* file, const char* signature, size_t length) {
    uint8_t start[8];
    return length <= sizeof start && ReadAt(file, 0, start, length) &&
           std::memcmp(start, signature, length) == 0;
}

// A file is what its first bytes say, whatever its name, and each format goes
// to its own decoder: no decoder guesses, so content of any other kind (a
// damaged GIF under a shipped name, say) reaches none. TGA has no signature,
// so it is known by its name.
Format FormatOf(SDL_RWops* file, const std::string& path) {
    if (StartsWith(file, "\x89PNG\r\n\x1a\n", 8)) return Format::kPng;
    if (StartsWith(file, "\xFF\xD8\xFF", 3)) return Format::kJpeg;
    if (StartsWith(file, "BM", 2)) return Format::kBmp;
    if (HasExtension(path, ".tga")) return Format::kTga;
    return Format::kNone;
}

bool ReadSize(SDL_RWops* file, Format format, ImageSize& size) {
    switch (format) {
        case Format::kPng:
            return ReadPngSize(file, size);
        case Format::kJpeg:
            return ReadJpegSize(file, size);
        case Format::kTga:
            return ReadTgaSize(file, size);
        case Format::kBmp:
            return ReadBmpSize(file, size);
        case Format::kNone:
            break;
    }
    return false;
}

bool RefuseImage(const std::string& path, const std::string& why) {
    ReportDiagnostic("Image refused: '" + path + "' " + why);
    return false;
}

bool HasLoadableSize(SDL_RWops* file, Format format, const std::string& path) {
    ImageSize size;
    if (!ReadSize(file, format, size)) return RefuseImage(path, "has no size in its header");
    if (size.width == 0 || size.height == 0 || size.width > kMaxImageSide ||
        size.height > kMaxImageSide) {
        return RefuseImage(path, "is " + std::to_string(size.width) + " by " +
                                     std::to_string(size.height) + " pixels, at most " +
                                     std::to_string(kMaxImageSide) + " by " +
                                     std::to_string(kMaxImageSide) + " are loaded");
    }
    return SDL_RWseek(file, 0, RW_SEEK_SET) == 0;
}

SDL_Surface* DecodeAs(Format format, SDL_RWops* file) {
    switch (format) {
        case Format::kPng:
            return IMG_LoadPNG_RW(file);
        case Format::kJpeg:
            return IMG_LoadJPG_RW(file);
        case Format::kTga:
            return IMG_LoadTGA_RW(file);
        case Format::kBmp:
            return IMG_LoadBMP_RW(file);
        case Format::kNone:
            break;
    }
    return nullptr;
}

SDL_Surface* Decode(SDL_RWops* file, const std::string& path) {
    Format format = FormatOf(file, path);
    if (format == Format::kNone) {
        RefuseImage(path, "is not a PNG, JPEG, TGA or BMP file");
        return nullptr;
    }
    if (!HasLoadableSize(file, format, path)) return nullptr;
    if (format == Format::kPng && !HasWholePngChunks(file)) {
        RefuseImage(path, "has a chunk that runs past the end of the file");
        return nullptr;
    }
    if (SDL_RWseek(file, 0, RW_SEEK_SET) != 0) return nullptr;
    return DecodeAs(format, file);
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
