// Decodes arbitrary bytes as a WAV sound and converts it to the mixer's
// format. A sound either fails to load or gives whole stereo frames.
#include <string>

#include "platform/AudioClip.h"
#include "platform/WavDecoder.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::EnterScratchFolder();
    Sexy::AudioClip clip;
    std::string bytes(reinterpret_cast<const char*>(data), size);
    if (Sexy::DecodeWav(bytes, clip)) {
        fuzz::Require(clip.FrameCount() > 0);
        fuzz::Require(clip.samples.size() % Sexy::kMixChannels == 0);
    }
    return 0;
}
