// PCM converted into the mixer's format, and the sizes that are refused.
#include "platform/AudioConversion.h"

#include <SDL.h>

#include <climits>
#include <cstring>
#include <string>

#include "platform/Diagnostics.h"

namespace Sexy {

// Returns false every time, so a caller can report and fail in one statement.
bool RefuseLargeSound(size_t bytes) {
    ReportDiagnostic("Sound refused: " + std::to_string(bytes) + " bytes of sound data, at most " +
                     std::to_string(kMaxSoundBytes) + " are loaded");
    return false;
}

namespace {

// SDL's converter sizes its buffers from the rate and channel count without
// checking them: a sound outside these is not converted.
constexpr int kMinSoundRate = 1000;
constexpr int kMaxSoundRate = 384000;
constexpr int kMaxSoundChannels = 8;

bool RefuseSoundFormat(const std::string& what, const std::string& range) {
    ReportDiagnostic("Sound refused: " + what + ", " + range + " are played");
    return false;
}

bool HasPlayableFormat(int channels, int rate) {
    if (rate < kMinSoundRate || rate > kMaxSoundRate) {
        return RefuseSoundFormat(
            std::to_string(rate) + " Hz",
            std::to_string(kMinSoundRate) + " to " + std::to_string(kMaxSoundRate));
    }
    if (channels < 1 || channels > kMaxSoundChannels) {
        return RefuseSoundFormat(std::to_string(channels) + " channels",
                                 "1 to " + std::to_string(kMaxSoundChannels));
    }
    return true;
}

}  // namespace

bool ConvertToMixFormat(uint16_t format, int channels, int rate, const uint8_t* data, size_t size,
                        AudioClip& clip) {
    if (!HasPlayableFormat(channels, rate)) return false;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, format, static_cast<Uint8>(channels), rate, AUDIO_S16SYS,
                          kMixChannels, kMixRate) < 0) {
        return false;
    }
    size_t frameBytes = static_cast<size_t>(SDL_AUDIO_BITSIZE(format) / 8) * channels;
    // Drops a partial last frame: 16-bit stereo has 4-byte frames, so 1003 bytes become 1000.
    size = frameBytes ? size - size % frameBytes : 0;
    if (size == 0 || cvt.len_mult <= 0) return false;
    // Dividing the limit avoids an overflow in the product, and the bound also keeps size within
    // the int of cvt.len.
    if (size > kMaxSoundBytes / static_cast<size_t>(cvt.len_mult)) return RefuseLargeSound(size);
    // SDL converts in place, so the buffer needs len_mult times the input size.
    std::vector<uint8_t> buffer(size * static_cast<size_t>(cvt.len_mult));
    std::memcpy(buffer.data(), data, size);
    cvt.buf = buffer.data();
    cvt.len = static_cast<int>(size);
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) return false;
    size_t outBytes = cvt.needed ? static_cast<size_t>(cvt.len_cvt) : size;
    // A short sound at a high rate can convert to less than one frame.
    if (outBytes < kMixChannels * sizeof(int16_t)) return false;
    clip.samples.resize(outBytes / sizeof(int16_t));
    std::memcpy(clip.samples.data(), buffer.data(), clip.samples.size() * sizeof(int16_t));
    // Drops a sample without its stereo partner: 5 samples make 2 frames, so 4 stay.
    clip.samples.resize(clip.FrameCount() * kMixChannels);
    return clip.FrameCount() > 0;
}

}  // namespace Sexy
