// The music on SDL's audio device.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/AudioMixer.h"
#include "platform/Bass.h"
#include "platform/SdlMusicInterface.h"
#include "support/SoundFiles.h"

namespace {

using Sexy::AudioMixer;
using Sexy::SdlMusicInterface;

// Plays songs through a mixer that has no device, so a test calls Mix itself to hear the result.
// LoadSong reads a file into a numbered slot and leaves its outcome as the BASS error, FadeInSong
// starts the song at fade volume 0, and each Update raises the fade by the given step. The mixer
// is declared before the music that is built on it, so it is destroyed after it.
TEST(SdlMusicInterface, FailedLoadsLeaveTheirReasonAsTheBassError) {
    AudioMixer mixer;
    SdlMusicInterface music(mixer);
    EXPECT_FALSE(music.LoadSong(0, "Sound\\maintheme\\maintheme.ogg"));
    EXPECT_EQ(Sexy::BASS_ErrorGetCode(), Sexy::BASS_ERROR_FILEOPEN);
    WriteTextFile("Sound/maintheme/maintheme.ogg", "OggS but not really");
    EXPECT_FALSE(music.LoadSong(0, "Sound\\maintheme\\maintheme.ogg"));
    EXPECT_EQ(Sexy::BASS_ErrorGetCode(), Sexy::BASS_ERROR_FILEFORM);
    music.FadeInSong(0, 0, 0.002, false);  // nothing loaded: nothing starts
    EXPECT_FALSE(mixer.IsMusicPlaying());
}

// The loading thread sets the volume while the main thread fades the theme
// in (a build with ThreadSanitizer checks the two never race).
TEST(SdlMusicInterface, VolumeFromAnotherThreadDuringTheFade) {
    WriteTextFile("song.wav", MakeWavBytes(44100, 2, 16, 4410, 1000));
    AudioMixer mixer;
    SdlMusicInterface music(mixer);
    ASSERT_TRUE(music.LoadSong(0, "song.wav"));
    music.FadeInSong(0, 0, 0.002, false);
    std::thread loading([&music] {
        for (int i = 0; i < 500; ++i) music.SetVolume(i % 2 ? 0.25 : 0.75);
    });
    // 500 steps of 0.002 take the fade from 0 to 1. The volume set by the other thread must not
    // disturb that count.
    for (int i = 0; i < 500; ++i) music.Update();
    // The thread uses music by reference, so it has to end before music is destroyed.
    loading.join();
    EXPECT_DOUBLE_EQ(music.GetFadeVolume(), 1.0);
}

TEST(SdlMusicInterface, ThemeFadesInStepByStepAndLoops) {
    if (!WriteOggFile("Sound/MainTheme/maintheme.ogg", 0.1)) GTEST_SKIP() << "no oggenc";
    AudioMixer mixer;
    SdlMusicInterface music(mixer);
    // The file was written under "MainTheme" with slashes. The load finds it with backslashes and
    // in another case.
    ASSERT_TRUE(music.LoadSong(0, "Sound\\maintheme\\maintheme.ogg"));
    EXPECT_EQ(Sexy::BASS_ErrorGetCode(), Sexy::BASS_OK);
    music.FadeInSong(0, 0, 0.002, false);
    EXPECT_DOUBLE_EQ(music.GetFadeVolume(), 0.0);
    for (int i = 0; i < 10; ++i) music.Update();
    EXPECT_NEAR(music.GetFadeVolume(), 0.02, 1e-9);
    // With the ten before, 610 steps of 0.002 would make 1.22; the fade stops at 1.
    for (int i = 0; i < 600; ++i) music.Update();
    EXPECT_DOUBLE_EQ(music.GetFadeVolume(), 1.0);

    std::vector<int16_t> out(2 * 44100);
    mixer.Mix(out.data(), 44100);  // ten times the song
    EXPECT_TRUE(mixer.IsMusicPlaying());
    int loud = 0;
    // The last 4410 samples are 2205 stereo frames, or 0.05 s, long after the song's first 0.1 s.
    // A song that had ended would leave zeros here.
    for (size_t i = out.size() - 4410; i < out.size(); ++i) loud += out[i] > 2000 || out[i] < -2000;
    EXPECT_GT(loud, 2000) << "the song plays on after its end";
}

TEST(SdlMusicInterface, VolumeScalesTheFadedSong) {
    WriteWavFile("song.wav", 44100, 8000);
    AudioMixer mixer;
    SdlMusicInterface music(mixer);
    ASSERT_TRUE(music.LoadSong(1, "song.wav"));
    music.SetVolume(0.5);
    music.FadeInSong(1, 500, 0.5, true);
    // One step brings the fade to 0.5. With the volume at 0.5, a sample of 8000 comes out as 8000
    // * 0.5 * 0.5 = 2000.
    music.Update();
    std::vector<int16_t> out(2 * 100);
    mixer.Mix(out.data(), 100);
    EXPECT_NEAR(out[0], 2000, 40);
    music.StopAllMusic();
    EXPECT_FALSE(mixer.IsMusicPlaying());
}

}  // namespace
