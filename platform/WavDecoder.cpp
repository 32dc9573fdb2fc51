// WAV bytes decoded by SDL, with the damaged ones refused.
#include "platform/WavDecoder.h"

#include <SDL.h>

#include <climits>
#include <cstdint>

#include "platform/AudioConversion.h"

namespace Sexy {

namespace {

uint32_t LittleEndian32(const std::string& bytes, size_t at) {
    uint32_t value = 0;
    for (int i = 3; i >= 0; --i) value = (value << 8) | static_cast<uint8_t>(bytes[at + i]);
    return value;
}

// The size the file's "data" chunk claims, or 0 when it has none: SDL would
// ask for that much memory before it finds the file shorter. SDL also takes
// files that start at "WAVE", without their "RIFF" header.
size_t ClaimedDataBytes(const std::string& bytes) {
    const size_t kChunkHeader = 8;
    size_t at = bytes.compare(0, 4, "WAVE") == 0 ? 4 : 12;  // after "RIFF", its size and "WAVE"
    while (at + kChunkHeader <= bytes.size()) {
        uint32_t length = LittleEndian32(bytes, at + 4);
        if (bytes.compare(at, 4, "data") == 0) return length;
        at += kChunkHeader + length + (length & 1);
    }
    return 0;
}

}  // namespace

bool DecodeWav(const std::string& bytes, AudioClip& clip) {
    if (bytes.empty() || bytes.size() > INT_MAX) return false;
    size_t claimed = ClaimedDataBytes(bytes);
    if (claimed > kMaxSoundBytes) return RefuseLargeSound(claimed);
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!source) return false;
    SDL_AudioSpec spec;
    Uint8* data = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV_RW(source, 1, &spec, &data, &length)) return false;
    bool converted = ConvertToMixFormat(spec.format, spec.channels, spec.freq, data, length, clip);
    SDL_FreeWAV(data);
    return converted;
}

}  // namespace Sexy
