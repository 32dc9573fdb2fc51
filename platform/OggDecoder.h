#pragma once
// Ogg Vorbis files decoded into the mixer's format.
#include <string>

#include "platform/AudioClip.h"

namespace Sexy {

// Decodes the bytes of an Ogg Vorbis file (with Tremor) into the mixer's
// format; false when they are not a readable Vorbis stream.
bool DecodeOgg(const std::string& bytes, AudioClip& clip);

}  // namespace Sexy
