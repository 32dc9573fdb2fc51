// Converts arbitrary PCM to the mixer's format. The first byte picks the
// sample format, the second the channel count, the next three the rate; the
// rest is the sound. A conversion either fails or gives whole stereo frames,
// about as long as the sound is.
#include <SDL.h>

#include <cstdint>

#include "platform/AudioClip.h"
#include "platform/AudioConversion.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

const uint16_t kFormats[] = {AUDIO_U8,     AUDIO_S8,     AUDIO_U16LSB, AUDIO_S16LSB, AUDIO_U16MSB,
                             AUDIO_S16MSB, AUDIO_S32LSB, AUDIO_S32MSB, AUDIO_F32LSB, AUDIO_F32MSB};
constexpr size_t kFormatCount = sizeof kFormats / sizeof kFormats[0];
constexpr size_t kHeader = 5;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::EnterScratchFolder();
    if (size < kHeader) return 0;
    // Past the table the byte is taken as a format of its own.
    uint16_t format = data[0] < kFormatCount ? kFormats[data[0]] : static_cast<uint16_t>(data[0]);
    int channels = data[1];
    int rate = data[2] | data[3] << 8 | data[4] << 16;
    const uint8_t* pcm = data + kHeader;
    size_t bytes = size - kHeader;

    Sexy::AudioClip clip;
    if (!Sexy::ConvertToMixFormat(format, channels, rate, pcm, bytes, clip)) return 0;
    fuzz::Require(clip.FrameCount() > 0);
    fuzz::Require(clip.samples.size() % Sexy::kMixChannels == 0);
    size_t frameBytes = (SDL_AUDIO_BITSIZE(format) / 8) * static_cast<size_t>(channels);
    double seconds = static_cast<double>(bytes / frameBytes) / rate;
    // Resampling may round by a few frames either way.
    fuzz::Require(static_cast<double>(clip.FrameCount()) <= seconds * Sexy::kMixRate + 64);
    return 0;
}
