#pragma once
// The mixer of sound effects and music on SDL's audio device.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/AudioClip.h"

namespace Sexy {

// Mixes the sound effects and the music into SDL's audio device. Effects play
// on a fixed set of channels that the calling thread claims without waiting;
// all mixing happens on the audio thread, from clips decoded at load time.
class AudioMixer {
public:
    static constexpr int kEffectChannels = 32;

    AudioMixer();
    ~AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    // Opens (or opens again) the default device; needs SDL's audio system.
    bool OpenDevice();
    void CloseDevice();
    bool IsDeviceOpen() const { return mDevice != 0; }

    // Starts the clip once on a free channel; false when none is free. Never
    // waits for the audio thread. The clip must live until StopAllEffects.
    bool PlayEffect(const AudioClip* clip);
    // Silences every channel; afterwards the mixer holds no clip.
    void StopAllEffects();
    int GetPlayingEffects() const;
    void SetEffectsVolume(double volume);

    // Plays the clip as the music from the frame on, again from the start
    // when it ends and loop is set; replaces the music that plays.
    void StartMusic(const AudioClip* clip, size_t startFrame, bool loop);
    void StopMusic();
    bool IsMusicPlaying() const;
    void SetMusicGain(double gain);

    // The audio thread's work: fills frames of interleaved stereo samples.
    void Mix(int16_t* out, size_t frames);

private:
    enum ChannelState { kFree, kClaimed, kPlaying };
    struct Channel {
        std::atomic<int> state{kFree};
        const AudioClip* clip = nullptr;
        size_t position = 0;
    };
    struct MusicVoice {
        const AudioClip* clip = nullptr;
        size_t position = 0;
        bool loop = false;
    };

    static void DeviceCallback(void* mixer, uint8_t* stream, int length);
    void MixChunk(int16_t* out, size_t frames);
    void MixEffects(size_t frames);
    void MixMusic(size_t frames);
    void LockDevice() const;
    void UnlockDevice() const;

    uint32_t mDevice = 0;
    Channel mChannels[kEffectChannels];
    MusicVoice mMusic;  // changed only with the device locked
    std::atomic<float> mEffectsVolume{1.0f};
    std::atomic<float> mMusicGain{0.0f};
    std::vector<int32_t> mAccumulator;  // sized once, so mixing never allocates
};

}  // namespace Sexy
