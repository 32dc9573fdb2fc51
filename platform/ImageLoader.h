#pragma once
// Image files decoded into images.
#include <string>

namespace Sexy {

class Image;

// Decodes a PNG, JPEG, TGA or BMP file into a new image (owned by the
// caller), or returns null: for a file that cannot be read, a damaged file
// and every other format (reported). The file's first bytes decide its
// format, not its name. Safe on any thread.
Image* LoadImageFromFile(const std::string& gamePath);

}  // namespace Sexy
