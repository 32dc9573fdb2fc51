#pragma once
// The mixer's sample format.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Sexy {

// The one sample format of the mixer: every sound and song is converted to it
// once, when it is loaded.
constexpr int kMixRate = 44100;
constexpr int kMixChannels = 2;
// No sound of the game comes near this (ten minutes of the mix format are
// 106 MB): a file that claims more is damaged, and is refused before its
// claim is allocated.
constexpr size_t kMaxSoundBytes = 128u * 1024u * 1024u;

// A decoded sound: interleaved signed 16-bit stereo frames at kMixRate.
struct AudioClip {
    std::vector<int16_t> samples;
    size_t FrameCount() const { return samples.size() / kMixChannels; }
};

}  // namespace Sexy
