#pragma once
// WAV files decoded into the mixer's format.
#include <string>

#include "platform/AudioClip.h"

namespace Sexy {

// Decodes the bytes of a WAV file into the mixer's format; false when SDL
// cannot read them.
bool DecodeWav(const std::string& bytes, AudioClip& clip);

}  // namespace Sexy
