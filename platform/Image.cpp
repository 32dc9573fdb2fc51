#include "platform/Image.h"

#include <utility>

#include "platform/RenderTarget.h"

namespace Sexy {

Image::Image(int width, int height, std::vector<uint32_t> argbPixels)
    : mWidth(width), mHeight(height), mPixels(std::move(argbPixels)) {}

Image::~Image() {
    if (mNativeOwner) mNativeOwner->ReleaseTexture(this);
}

}  // namespace Sexy
