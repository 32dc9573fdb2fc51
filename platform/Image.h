#pragma once
// A decoded image in memory.
#include <cstdint>
#include <mutex>
#include <vector>

namespace Sexy {

class RenderTarget;

// A decoded image in memory: 32-bit ARGB pixels, row by row from the top.
// Images are decoded on any thread; the renderer makes its handle on an image
// on the main thread the first time it is drawn (see RenderTarget).
class Image {
public:
    Image(int width, int height, std::vector<uint32_t> argbPixels);
    virtual ~Image();

    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;

    int GetWidth() const { return mWidth; }
    int GetHeight() const { return mHeight; }
    const std::vector<uint32_t>& GetPixels() const { return mPixels; }
    // No pixel lets the background through: the renderer may copy it.
    bool IsOpaque() const { return mOpaque; }

    // The renderer's handle on the pixels, kept with the image: on 3D hardware
    // a texture (a copy), on the software renderer a surface over these very
    // pixels. Only the renderer reads or writes these, on the main thread.
    void* mNativeTexture = nullptr;
    unsigned mNativeGeneration = 0;
    RenderTarget* mNativeOwner = nullptr;

private:
    int mWidth;
    int mHeight;
    std::vector<uint32_t> mPixels;
    bool mOpaque;
};

}  // namespace Sexy
