#pragma once
// A colour with 8-bit channels.
#include <cstdint>

namespace Sexy {

// A colour with 8-bit channels, as the drawing code hands it to Graphics.
struct ColorRGBA {
    int mRed = 0;
    int mGreen = 0;
    int mBlue = 0;
    int mAlpha = 255;

    // 0xAARRGGBB; an alpha byte of 0 means fully opaque.
    static ColorRGBA FromARGB(uint32_t argb);
    static ColorRGBA FromRGB(int red, int green, int blue);

    bool operator==(const ColorRGBA& other) const {
        return mRed == other.mRed && mGreen == other.mGreen && mBlue == other.mBlue &&
               mAlpha == other.mAlpha;
    }
};

}  // namespace Sexy
