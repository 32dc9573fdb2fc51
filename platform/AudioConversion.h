#pragma once
// Sound data converted into the mixer's format.
#include <cstddef>
#include <cstdint>

#include "platform/AudioClip.h"

namespace Sexy {

// Converts PCM of an SDL sample format (an SDL_AudioFormat value), channel
// count and rate into the mixer's format. False when SDL cannot convert it, it
// holds no whole frame, and (reported) when it is larger than kMaxSoundBytes,
// its rate is outside 1000 to 384000 Hz or it has more than 8 channels.
bool ConvertToMixFormat(uint16_t format, int channels, int rate, const uint8_t* data, size_t size,
                        AudioClip& clip);

// Reports a sound refused for its size; false.
bool RefuseLargeSound(size_t bytes);

}  // namespace Sexy
