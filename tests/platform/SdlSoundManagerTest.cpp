// The sound effects on SDL's audio device.
#include <gtest/gtest.h>

#include <string>

#include "platform/AudioClip.h"
#include "platform/AudioMixer.h"
#include "platform/SdlSoundManager.h"
#include "support/SoundFiles.h"

namespace {

using Sexy::AudioClip;
using Sexy::AudioMixer;
using Sexy::LoadSoundFile;
using Sexy::SdlSoundManager;

// Checks how sound effects are found on disk, kept under numbered ids and played through a mixer
// without a device. LoadSoundFile turns a base name into a clip, LoadSound puts a clip under an
// id, and PlaySound hands it to a free mixer channel. The mixer works from the manager's clips, so
// releasing or replacing one while it plays needs care on both sides.
TEST(LoadSoundFile, TakesTheWavBeforeTheOggOfABaseName) {
    bool haveOgg = WriteOggFile("Sound/both.ogg", 0.5);
    WriteWavFile("Sound/both.wav", 2205);
    AudioClip clip;
    ASSERT_TRUE(LoadSoundFile("Sound\\both", clip));
    // The length tells which file was taken: 2205 frames at 22050 Hz become 4410 at the mix rate,
    // while the OGG of 0.5 s would give 22050.
    EXPECT_EQ(clip.FrameCount(), 4410u);
    if (!haveOgg) GTEST_SKIP() << "oggenc is not installed";

    WriteTextFile("Sound/both.wav", "RIFF and nothing else");
    ASSERT_TRUE(LoadSoundFile("Sound\\BOTH", clip));
    EXPECT_EQ(clip.FrameCount(), 22050u) << "a damaged WAV leaves the OGG";
    EXPECT_FALSE(LoadSoundFile("Sound\\none", clip));
}

TEST(SdlSoundManager, PlaysLoadedIdsOnlyAndReleasesThemAll) {
    WriteWavFile("Sound/click.wav", 1000);
    AudioMixer mixer;
    SdlSoundManager sounds(mixer);
    EXPECT_FALSE(sounds.LoadSound(0, "Sound\\missing"));
    // Ids run from 0 to kMaxSoundIds - 1, so this is the first one out of range.
    EXPECT_FALSE(sounds.LoadSound(SdlSoundManager::kMaxSoundIds, "Sound\\click"));
    ASSERT_TRUE(sounds.LoadSound(3, "Sound\\click"));
    EXPECT_FALSE(sounds.IsSilent());

    EXPECT_FALSE(sounds.PlaySound(0));
    EXPECT_FALSE(sounds.PlaySound(SdlSoundManager::kMaxSoundIds + 5));
    EXPECT_TRUE(sounds.PlaySound(3));
    EXPECT_EQ(mixer.GetPlayingEffects(), 1);

    // Releasing also ends the sounds still playing, since their clips go away.
    sounds.ReleaseAllSounds();
    EXPECT_EQ(mixer.GetPlayingEffects(), 0);
    EXPECT_FALSE(sounds.PlaySound(3));
}

TEST(SdlSoundManager, ReloadingAnIdKeepsThePlayingSoundIntact) {
    WriteWavFile("Sound/a.wav", 20000, 3000);
    WriteWavFile("Sound/b.wav", 500, 100);
    AudioMixer mixer;
    SdlSoundManager sounds(mixer);
    ASSERT_TRUE(sounds.LoadSound(0, "Sound\\a"));
    ASSERT_TRUE(sounds.PlaySound(0));
    ASSERT_TRUE(sounds.LoadSound(0, "Sound\\b"));
    // Sound a fills about 40000 frames at the mix rate, so 45000 run past its end. Frame 39000
    // still has to hold a's level of 3000; b is far shorter and has level 100.
    std::vector<int16_t> out(2 * 45000);
    mixer.Mix(out.data(), 45000);           // under ASan a freed clip would show here
    EXPECT_NEAR(out[2 * 39000], 3000, 40);  // 20000 frames at 22050 Hz
    EXPECT_EQ(mixer.GetPlayingEffects(), 0);
}

}  // namespace
