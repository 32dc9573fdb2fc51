// Colours from their channels.
#include "platform/Color.h"

namespace Sexy {

// Builds colours from a packed value or from separate channels: 0x80FF0000 gives red 255 at alpha
// 128, while 0x00FF0000 gets alpha 255.
ColorRGBA ColorRGBA::FromARGB(uint32_t argb) {
    ColorRGBA c;
    c.mRed = (argb >> 16) & 0xFF;
    c.mGreen = (argb >> 8) & 0xFF;
    c.mBlue = argb & 0xFF;
    c.mAlpha = (argb >> 24) & 0xFF;
    if (c.mAlpha == 0) c.mAlpha = 255;
    return c;
}

// Stores the channels as given, without clamping them.
ColorRGBA ColorRGBA::FromRGB(int red, int green, int blue) {
    ColorRGBA c;
    c.mRed = red;
    c.mGreen = green;
    c.mBlue = blue;
    c.mAlpha = 255;
    return c;
}

}  // namespace Sexy
