/*
 * Builds small images in memory and writes them out in several formats. PNG, JPG and BMP go
 * through an SDL surface filled from ARGB pixels and then an SDL or SDL_image encoder, while TGA
 * and GIF are put together as bytes and handed to WriteBytes. Each writer creates the parent
 * folder first, so a path may name folders that do not exist yet. The encoder-based writers return
 * whether saving worked; the byte-based ones return nothing.
 */
#pragma once
// Small image files for the graphics tests, written into the test's folder.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace test_images {

inline void MakeParentFolder(const std::string& path) {
    std::filesystem::path p(path);
    // A bare file name has an empty parent path, which leaves nothing to create.
    if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path());
}

// A surface holding the pixels (0xAARRGGBB, row by row); free it after use.
inline SDL_Surface* SurfaceOf(int width, int height, const std::vector<uint32_t>& argb) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < height; ++y) {
        // Rows start pitch bytes apart, which can be more than width * 4 because of padding. The
        // source vector has no padding and must hold at least width * height pixels: at width 3,
        // pixel (1, 2) is argb[7].
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) +
                                                y * surface->pitch);
        for (int x = 0; x < width; ++x) row[x] = argb[static_cast<size_t>(y) * width + x];
    }
    return surface;
}

inline std::vector<uint32_t> Filled(int width, int height, uint32_t argb) {
    return std::vector<uint32_t>(static_cast<size_t>(width) * height, argb);
}

inline bool WritePng(const std::string& path, int width, int height,
                     const std::vector<uint32_t>& argb) {
    MakeParentFolder(path);
    SDL_Surface* surface = SurfaceOf(width, height, argb);
    bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    return ok;
}

inline bool WritePng(const std::string& path, int width, int height, uint32_t argb) {
    return WritePng(path, width, height, Filled(width, height, argb));
}

inline bool WriteJpg(const std::string& path, int width, int height, uint32_t argb) {
    MakeParentFolder(path);
    SDL_Surface* surface = SurfaceOf(width, height, Filled(width, height, argb));
    // JPEG is lossy and stores no alpha, so colours read back may differ slightly from argb even
    // at quality 95.
    bool ok = IMG_SaveJPG(surface, path.c_str(), 95) == 0;
    SDL_FreeSurface(surface);
    return ok;
}

inline bool WriteBmp(const std::string& path, int width, int height, uint32_t argb) {
    MakeParentFolder(path);
    SDL_Surface* surface = SurfaceOf(width, height, Filled(width, height, argb));
    bool ok = SDL_SaveBMP(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    return ok;
}

inline void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    MakeParentFolder(path);
    // Binary mode keeps line-end bytes untouched, and the temporary stream closes at the end of
    // the statement, before the caller can open the file.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

// An uncompressed 32-bit TGA, rows from the top.
inline void WriteTga(const std::string& path, int width, int height, uint32_t argb) {
    // Width and height take two bytes each, low byte first: 300 is 0x012C and is stored as 2C 01.
    std::vector<uint8_t> bytes = {0,
                                  0,
                                  2,
                                  0,
                                  0,
                                  0,
                                  0,
                                  0,
                                  0,
                                  0,
                                  0,
                                  0,
                                  static_cast<uint8_t>(width),
                                  static_cast<uint8_t>(width >> 8),
                                  static_cast<uint8_t>(height),
                                  static_cast<uint8_t>(height >> 8),
                                  32,
                                  0x28};
    for (int i = 0; i < width * height; ++i) {
        // Low byte first gives the order blue, green, red, alpha: 0xFF102030 becomes 30 20 10 FF.
        bytes.push_back(static_cast<uint8_t>(argb));
        bytes.push_back(static_cast<uint8_t>(argb >> 8));
        bytes.push_back(static_cast<uint8_t>(argb >> 16));
        bytes.push_back(static_cast<uint8_t>(argb >> 24));
    }
    WriteBytes(path, bytes);
}

// A 1 by 1 GIF of one red pixel.
inline void WriteGif(const std::string& path) {
    WriteBytes(path, {0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x01, 0x00, 0x01, 0x00, 0x80, 0x00,
                      0x00, 0xFF, 0x00, 0x00, 0x00, 0x00, 0x00, 0x2C, 0x00, 0x00, 0x00, 0x00,
                      0x01, 0x00, 0x01, 0x00, 0x00, 0x02, 0x02, 0x44, 0x01, 0x00, 0x3B});
}

}  // namespace test_images
