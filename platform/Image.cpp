// A decoded image's pixels.
#include "platform/Image.h"

#include <algorithm>
#include <utility>

#include "platform/RenderTarget.h"

namespace Sexy {

// Takes over the pixels by move, works out once whether all alpha bytes are 0xFF (true for an
// image without pixels), and on destruction has its mNativeOwner, if set, release the texture.
Image::Image(int width, int height, std::vector<uint32_t> argbPixels)
    : mWidth(width), mHeight(height), mPixels(std::move(argbPixels)) {
    mOpaque = std::all_of(mPixels.begin(), mPixels.end(),
                          [](uint32_t pixel) { return (pixel >> 24) == 0xFF; });
}

Image::~Image() {
    if (mNativeOwner) mNativeOwner->ReleaseTexture(this);
}

}  // namespace Sexy
