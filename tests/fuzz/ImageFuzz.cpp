// Loads arbitrary bytes as an image file. The first byte picks the file's
// extension (TGA is known by its name only); the rest is the file. A file
// either fails to load or gives an image with a pixel for every point of it.
#include <memory>
#include <string>

#include "platform/Image.h"
#include "platform/ImageLoader.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

const char* const kNames[] = {"image.png", "image.jpg", "image.tga", "image.gif", "image.bmp"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::EnterScratchFolder();
    if (size == 0) return 0;
    const char* name = kNames[data[0] % 5];
    fuzz::WriteInputFile(name, data + 1, size - 1);
    std::unique_ptr<Sexy::Image> image(Sexy::LoadImageFromFile(name));
    std::remove(name);
    if (!image) return 0;
    fuzz::Require(image->GetWidth() > 0 && image->GetHeight() > 0);
    fuzz::Require(image->GetPixels().size() ==
                  static_cast<size_t>(image->GetWidth()) * image->GetHeight());
    return 0;
}
