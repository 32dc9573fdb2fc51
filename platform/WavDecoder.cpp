#include "platform/WavDecoder.h"

#include <SDL.h>

#include <climits>

#include "platform/AudioConversion.h"

namespace Sexy {

bool DecodeWav(const std::string& bytes, AudioClip& clip) {
    if (bytes.empty() || bytes.size() > INT_MAX) return false;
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
