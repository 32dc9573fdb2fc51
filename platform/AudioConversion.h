#pragma once
#include <cstddef>
#include <cstdint>

#include "platform/AudioClip.h"

namespace Sexy {

// Converts PCM of an SDL sample format (an SDL_AudioFormat value), channel
// count and rate into the mixer's format. False when SDL cannot convert it or
// it holds no whole frame.
bool ConvertToMixFormat(uint16_t format, int channels, int rate, const uint8_t* data, size_t size,
                        AudioClip& clip);

}  // namespace Sexy
