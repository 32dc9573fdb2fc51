// The mixer's channels of effects and music.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/AudioClip.h"
#include "platform/AudioMixer.h"

namespace {

using Sexy::AudioClip;
using Sexy::AudioMixer;

// Drives the mixer directly with clips of one constant value, so each expected sample can be
// worked out by hand. Samples are interleaved stereo: frame n is at out[2 * n] and out[2 * n + 1].
// PlayEffect and StartMusic take a clip's address, so the clip has to live for as long as the
// mixer may play it. MixFrames stands in for the audio thread and is what moves the channels on.
AudioClip ConstantClip(size_t frames, int16_t value) {
    AudioClip clip;
    clip.samples.assign(frames * 2, value);
    return clip;
}

std::vector<int16_t> MixFrames(AudioMixer& mixer, size_t frames) {
    // The buffer starts at 7, not 0, so a mixer that left samples unwritten where it should write
    // silence would be found out.
    std::vector<int16_t> out(frames * 2, 7);
    mixer.Mix(out.data(), frames);
    return out;
}

// These mixers have no device: the test itself does the audio thread's work.
TEST(AudioMixer, EffectsTakeAFreeChannelAndNothingWhenNoneIsFree) {
    AudioMixer mixer;
    AudioClip clip = ConstantClip(100, 10);
    for (int i = 0; i < AudioMixer::kEffectChannels; ++i) EXPECT_TRUE(mixer.PlayEffect(&clip));
    EXPECT_FALSE(mixer.PlayEffect(&clip));
    EXPECT_EQ(mixer.GetPlayingEffects(), AudioMixer::kEffectChannels);

    // 100 frames are the clip's whole length. The channels come free in the Mix that plays the
    // last frame, not in the one after.
    MixFrames(mixer, 100);
    EXPECT_EQ(mixer.GetPlayingEffects(), 0);
    EXPECT_TRUE(mixer.PlayEffect(&clip));
    AudioClip empty;
    EXPECT_FALSE(mixer.PlayEffect(&empty));
    EXPECT_FALSE(mixer.PlayEffect(nullptr));
}

TEST(AudioMixer, EffectsAddUpScaledByTheVolumeAndSaturate) {
    struct Case {
        int16_t value;
        int copies;
        double volume;
        int16_t expected;
    } cases[] = {
        {1000, 1, 1.0, 1000}, {1000, 3, 1.0, 3000},   {1000, 1, 0.5, 500},      {1000, 1, 0.0, 0},
        {1000, 1, 2.0, 1000}, {30000, 2, 1.0, 32767}, {-30000, 2, 1.0, -32768},
    };
    // Copies add up before the limit: 2 * 30000 = 60000 is held at 32767 rather than wrapping
    // round to a negative value. A volume of 2.0 counts as 1.0, so 1000 stays 1000.
    for (const Case& c : cases) {
        AudioMixer mixer;
        mixer.SetEffectsVolume(c.volume);
        AudioClip clip = ConstantClip(64, c.value);
        for (int i = 0; i < c.copies; ++i) mixer.PlayEffect(&clip);
        // The clip has 64 frames, so out[127] is its last sample and out[128] the first one after
        // it.
        std::vector<int16_t> out = MixFrames(mixer, 80);
        EXPECT_EQ(out[0], c.expected) << c.value << " x" << c.copies << " at " << c.volume;
        EXPECT_EQ(out[127], c.expected);
        EXPECT_EQ(out[128], 0) << "silence after the sound";
    }
}

TEST(AudioMixer, StoppedEffectsFreeTheirChannels) {
    AudioMixer mixer;
    AudioClip clip = ConstantClip(1000, 500);
    mixer.PlayEffect(&clip);
    mixer.PlayEffect(&clip);
    mixer.StopAllEffects();
    EXPECT_EQ(mixer.GetPlayingEffects(), 0);
    EXPECT_EQ(MixFrames(mixer, 10)[0], 0);
}

TEST(AudioMixer, MusicLoopsOrEndsAndFollowsItsGain) {
    AudioClip song = ConstantClip(300, 2000);
    AudioMixer looping;
    looping.SetMusicGain(0.5);
    looping.StartMusic(&song, 0, true);
    // 2500 frames are eight rounds of the 300-frame song and 100 frames more. Each sample has to
    // be 2000 * 0.5 = 1000, so a gap at a seam would show.
    std::vector<int16_t> out = MixFrames(looping, 2500);  // across chunks and loops
    for (size_t i = 0; i < out.size(); ++i) ASSERT_EQ(out[i], 1000) << i;
    EXPECT_TRUE(looping.IsMusicPlaying());

    AudioMixer once;
    once.SetMusicGain(1.0);
    // Starting at frame 100 leaves 200 of the 300 frames: output frame 199 is the last with sound
    // and frame 200 is silent.
    once.StartMusic(&song, 100, false);
    out = MixFrames(once, 400);
    EXPECT_EQ(out[2 * 199], 2000);
    EXPECT_EQ(out[2 * 200], 0);
    EXPECT_FALSE(once.IsMusicPlaying());
}

TEST(AudioMixer, SilentMusicGainMixesNothingUntilRaised) {
    AudioMixer mixer;
    AudioClip song = ConstantClip(100, 4000);
    // No gain was set, and a new mixer's music gain is 0. The music has started but is not heard
    // until the gain is raised, when 4000 * 0.25 = 1000.
    mixer.StartMusic(&song, 0, true);
    EXPECT_EQ(MixFrames(mixer, 10)[0], 0);
    mixer.SetMusicGain(0.25);
    EXPECT_EQ(MixFrames(mixer, 10)[0], 1000);
    mixer.StopMusic();
    EXPECT_EQ(MixFrames(mixer, 10)[0], 0);
}

}  // namespace
