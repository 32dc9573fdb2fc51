// The channels of the effects and the music, mixed on the audio thread.
#include "platform/AudioMixer.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace Sexy {

namespace {

// Mixes up to 32 effect channels and one music voice into 16-bit stereo. SDL's audio thread enters
// through DeviceCallback, and Mix cuts the request into chunks, which are summed in the 32-bit
// mAccumulator and then clamped into the output. An effect channel passes between the threads by
// its atomic state, from free to claimed to playing and back to free, while the music voice is
// guarded by the device lock. The two volumes are atomics, read once per chunk, so a change is
// heard from the next chunk on.
constexpr size_t kChunkFrames = 1024;

// Clamps rather than wraps: a sum of 40000 becomes 32767, where a bare cast would give -25536.
int16_t Saturate(int32_t value) {
    return static_cast<int16_t>(std::clamp<int32_t>(value, INT16_MIN, INT16_MAX));
}

// Adds frames of the clip from position, scaled by gain in 1/256 steps.
void AddFrames(int32_t* out, const AudioClip& clip, size_t position, size_t frames, int32_t gain) {
    const int16_t* in = clip.samples.data() + position * kMixChannels;
    // A sample of 1000 at gain 128 adds 500. The product stays within 32768 * 256, and 32 effects
    // plus the music add up to far less than 32 bits hold.
    for (size_t i = 0; i < frames * kMixChannels; ++i) out[i] += (in[i] * gain) >> 8;
}

// Full volume is 256, which the shift by 8 in AddFrames cancels exactly; 0.5 becomes 128, and a
// gain below 1/256 truncates to silence.
int32_t GainSteps(float gain) {
    return static_cast<int32_t>(std::clamp(gain, 0.0f, 1.0f) * 256.0f);
}

}  // namespace

AudioMixer::AudioMixer() : mAccumulator(kChunkFrames * kMixChannels) {}

AudioMixer::~AudioMixer() {
    // Ends the callback before the channels and the accumulator it uses are destroyed.
    CloseDevice();
}

bool AudioMixer::OpenDevice() {
    // A second call replaces the device. Channels and music keep their clips and positions, so
    // they carry on where they were.
    CloseDevice();
    SDL_AudioSpec wanted{};
    wanted.freq = kMixRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = kMixChannels;
    wanted.samples = 1024;
    wanted.callback = DeviceCallback;
    wanted.userdata = this;
    // SDL converts to whatever the hardware wants, so the mixer's format holds.
    SDL_AudioSpec obtained;
    mDevice = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (mDevice == 0) return false;
    // SDL opens a device paused; the callback starts with this call.
    SDL_PauseAudioDevice(mDevice, 0);
    return true;
}

void AudioMixer::CloseDevice() {
    if (mDevice == 0) return;
    SDL_CloseAudioDevice(mDevice);
    mDevice = 0;
}

void AudioMixer::LockDevice() const {
    if (mDevice) SDL_LockAudioDevice(mDevice);
}

void AudioMixer::UnlockDevice() const {
    if (mDevice) SDL_UnlockAudioDevice(mDevice);
}

bool AudioMixer::PlayEffect(const AudioClip* clip) {
    if (!clip || clip->FrameCount() == 0) return false;
    for (Channel& channel : mChannels) {
        // Set anew for each channel, because a failed exchange overwrites it with the state it
        // found.
        int expected = kFree;
        if (!channel.state.compare_exchange_strong(expected, kClaimed, std::memory_order_acquire)) {
            continue;
        }
        channel.clip = clip;
        channel.position = 0;
        // Publishes clip and position: this release pairs with the acquire in MixEffects, which
        // skips a channel that is still only claimed.
        channel.state.store(kPlaying, std::memory_order_release);
        return true;
    }
    return false;
}

void AudioMixer::StopAllEffects() {
    // Keeps the callback out while clips are taken away, as it could be reading one of them.
    LockDevice();
    for (Channel& channel : mChannels) {
        int expected = kPlaying;
        if (channel.state.compare_exchange_strong(expected, kFree, std::memory_order_acq_rel)) {
            channel.clip = nullptr;
        }
    }
    UnlockDevice();
}

int AudioMixer::GetPlayingEffects() const {
    int playing = 0;
    for (const Channel& channel : mChannels) {
        if (channel.state.load(std::memory_order_acquire) != kFree) ++playing;
    }
    return playing;
}

void AudioMixer::SetEffectsVolume(double volume) {
    mEffectsVolume.store(static_cast<float>(std::clamp(volume, 0.0, 1.0)));
}

void AudioMixer::StartMusic(const AudioClip* clip, size_t startFrame, bool loop) {
    LockDevice();
    // A null or empty clip means no music, and a start frame at or past the end falls back to 0.
    // So position stays below FrameCount, which MixMusic needs to advance on each pass of its
    // loop.
    mMusic.clip = clip && clip->FrameCount() > 0 ? clip : nullptr;
    mMusic.position = mMusic.clip && startFrame < clip->FrameCount() ? startFrame : 0;
    mMusic.loop = loop;
    UnlockDevice();
}

void AudioMixer::StopMusic() {
    StartMusic(nullptr, 0, false);
}

bool AudioMixer::IsMusicPlaying() const {
    LockDevice();
    bool playing = mMusic.clip != nullptr;
    UnlockDevice();
    return playing;
}

void AudioMixer::SetMusicGain(double gain) {
    mMusicGain.store(static_cast<float>(std::clamp(gain, 0.0, 1.0)));
}

void AudioMixer::DeviceCallback(void* mixer, uint8_t* stream, int length) {
    size_t frames = static_cast<size_t>(length) / (kMixChannels * sizeof(int16_t));
    static_cast<AudioMixer*>(mixer)->Mix(reinterpret_cast<int16_t*>(stream), frames);
}

void AudioMixer::Mix(int16_t* out, size_t frames) {
    while (frames > 0) {
        // The accumulator holds 1024 frames, so a request for 2500 is mixed as 1024, 1024 and 452.
        size_t chunk = std::min(frames, kChunkFrames);
        MixChunk(out, chunk);
        out += chunk * kMixChannels;
        frames -= chunk;
    }
}

void AudioMixer::MixChunk(int16_t* out, size_t frames) {
    std::fill(mAccumulator.begin(), mAccumulator.begin() + frames * kMixChannels, 0);
    MixEffects(frames);
    MixMusic(frames);
    // Clamped once, after everything is added, so that loud voices of opposite sign can still
    // cancel out.
    for (size_t i = 0; i < frames * kMixChannels; ++i) out[i] = Saturate(mAccumulator[i]);
}

void AudioMixer::MixEffects(size_t frames) {
    int32_t gain = GainSteps(mEffectsVolume.load());
    for (Channel& channel : mChannels) {
        if (channel.state.load(std::memory_order_acquire) != kPlaying) continue;
        size_t count = std::min(frames, channel.clip->FrameCount() - channel.position);
        AddFrames(mAccumulator.data(), *channel.clip, channel.position, count, gain);
        channel.position += count;
        if (channel.position >= channel.clip->FrameCount()) {
            // Cleared before the state is released: after that store PlayEffect may claim the
            // channel and set a clip of its own.
            channel.clip = nullptr;
            channel.state.store(kFree, std::memory_order_release);
        }
    }
}

void AudioMixer::MixMusic(size_t frames) {
    int32_t gain = GainSteps(mMusicGain.load());
    size_t done = 0;
    // One chunk can take several rounds of a short loop: a clip of 400 frames from position 0
    // fills 1024 as 400, 400 and 224. Without looping, the clip turns null at its end, which
    // leaves the rest silent and makes IsMusicPlaying false.
    while (mMusic.clip && done < frames) {
        size_t count = std::min(frames - done, mMusic.clip->FrameCount() - mMusic.position);
        AddFrames(mAccumulator.data() + done * kMixChannels, *mMusic.clip, mMusic.position, count,
                  gain);
        done += count;
        mMusic.position += count;
        if (mMusic.position < mMusic.clip->FrameCount()) continue;
        mMusic.position = 0;
        if (!mMusic.loop) mMusic.clip = nullptr;
    }
}

}  // namespace Sexy
