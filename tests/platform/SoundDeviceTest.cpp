// The sound device under a burst of effects, without a device, and at an abrupt exit.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "platform/AudioMixer.h"
#include "platform/AudioSystem.h"
#include "platform/Bass.h"
#include "platform/Diagnostics.h"
#include "platform/MusicInterface.h"
#include "platform/SexyAppBase.h"
#include "platform/SoundManager.h"
#include "support/HeadlessApp.h"
#include "support/SoundFiles.h"

namespace {

using Clock = std::chrono::steady_clock;

// Runs the whole application with its sound manager and music interface, on an audio device that
// plays on a thread of its own. The tests start many effects at once, start without any device,
// and exit while a sound plays. StartApp is a separate call, not part of SetUp, because a test may
// first have to set the audio driver or start capturing output.
class SoundDeviceTest : public testing::Test {
protected:
    void StartApp() { StartHeadless(app); }
    Sexy::SexyAppBase app;
};

TEST_F(SoundDeviceTest, SixtyFourEffectsInOneFrameNeverWaitForTheMixer) {
    WriteWavFile("Sound/hit.wav", 2205);  // 0.1 s
    StartApp();
    ASSERT_FALSE(app.mSoundManager->IsSilent());
    ASSERT_NE(Sexy::GetAudioMixer(), nullptr);
    ASSERT_TRUE(app.mSoundManager->LoadSound(0, "Sound\\hit"));

    int started = 0;
    Clock::time_point begin = Clock::now();
    // Each successful start adds 1. The burst is far shorter than the 0.1 s sound, so no channel
    // comes free during it and 64 calls start just kEffectChannels effects.
    for (int i = 0; i < 64; ++i) started += app.PlaySoundEffect(0);
    auto spent = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - begin);
    EXPECT_EQ(started, Sexy::AudioMixer::kEffectChannels);
    EXPECT_LT(spent.count(), 20);

    // Only the audio thread advances the channels; they play out on their own.
    Clock::time_point deadline = Clock::now() + std::chrono::seconds(3);
    // The deadline makes a stalled audio thread fail the check below instead of hanging the test.
    while (Sexy::GetAudioMixer()->GetPlayingEffects() > 0 && Clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(Sexy::GetAudioMixer()->GetPlayingEffects(), 0);
    EXPECT_TRUE(app.PlaySoundEffect(0));
    EXPECT_FALSE(app.PlaySoundEffect(-1));
}

std::string reported;

void Capture(const char* line) {
    reported += line;
    reported += "\n";
}

// Told on the console and, for a game started from a desktop, in the log.
TEST_F(SoundDeviceTest, WithoutAnAudioDeviceTheGameRunsSilent) {
    // This has to come before StartApp, because SDL looks at the variable when it opens its audio.
    // The unknown driver name makes that fail.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    WriteWavFile("Sound/hit.wav");
    reported.clear();
    Sexy::SetDiagnosticSink(Capture);
    testing::internal::CaptureStderr();
    StartApp();
    std::string said = testing::internal::GetCapturedStderr();
    Sexy::SetDiagnosticSink(nullptr);
    EXPECT_NE(said.find("no audio device"), std::string::npos);
    // The first and last places found are the same, so the console is told just once.
    EXPECT_EQ(said.find("no audio device"), said.rfind("no audio device"));
    // Searching backwards from position 0 can match only at the start, so the report has to begin
    // with this text.
    EXPECT_EQ(reported.rfind("no audio device, the game runs silent: ", 0), 0u) << reported;
    EXPECT_EQ(reported.find('\n'), reported.size() - 1) << "one line: " << reported;

    EXPECT_TRUE(app.mSoundManager->IsSilent());
    // Without a device, loads and plays return false and the volume and update calls do nothing
    // harmful, so the game needs no special case for silence.
    EXPECT_FALSE(app.mSoundManager->LoadSound(0, "Sound\\hit"));
    EXPECT_FALSE(app.PlaySoundEffect(0));
    EXPECT_FALSE(app.mMusicInterface->LoadSong(0, "Sound\\hit.wav"));
    app.SetMusicVolume(0.5);
    app.SetSfxVolume(0.5);
    app.mMusicInterface->Update();
    // The BASS object exists even without a device, so code may call through it; its BASS_Init
    // then reports failure.
    ASSERT_NE(Sexy::gBass, nullptr);
    EXPECT_EQ(Sexy::BASS_ErrorGetCode(), Sexy::BASS_ERROR_INIT);
    EXPECT_FALSE(Sexy::gBass->BASS_Init(-1, 44100, 0, app.mHWnd, nullptr));
}

TEST_F(SoundDeviceTest, ExitNowWhileSoundsPlayEndsCleanly) {
    WriteWavFile("Sound/hit.wav", 22050);
    // The block runs in a child process, whose exit code is checked. The application is started
    // inside it, so its audio thread belongs to the child, and the one-second sound is still
    // playing when ExitNow is called.
    EXPECT_EXIT(
        {
            StartApp();
            app.mSoundManager->LoadSound(0, "Sound\\hit");
            app.PlaySoundEffect(0);
            app.ExitNow(0);
        },
        testing::ExitedWithCode(0), "");
}

}  // namespace
