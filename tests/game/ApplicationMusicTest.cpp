// The application's music and sounds: the theme, the missing theme and the loading of sounds.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/Application.h"
#include "platform/AudioMixer.h"
#include "platform/AudioSystem.h"
#include "platform/Bass.h"
#include "support/HeadlessGame.h"
#include "support/SoundFiles.h"

namespace {

// Starts the application in a headless fixture and judges its music and sounds by the text of
// app.log and the state of the mixer. Any sound files a test needs are written before
// StartApplication, which writes the config and runs the start up to the kInitialised stage, where
// the theme has already been tried. The log is read afterwards; Find gives positions in it, so
// comparing two positions checks the order of events, and CountOf checks that a line was not
// repeated.
size_t Find(const std::string& log, const std::string& line) {
    return log.find(line);
}

// The search resumes one character after each hit, so overlapping hits count too: "aa" is found
// twice in "aaa".
int CountOf(const std::string& text, const std::string& part) {
    int count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

class ApplicationMusicTest : public HeadlessGame {
protected:
    void StartApplication() {
        WriteTextFile("config.ini", "[OPTIONS]\nbtnFullScreen=0\nbtn3DHardware=0\n");
        StartApp({AppStage::kInitialised});
    }
};

TEST_F(ApplicationMusicTest, ThemeLoadsAndFadesIn) {
    // Without an encoder there is no theme to load, so the test is skipped rather than failed.
    if (!WriteOggFile("Sound/maintheme/maintheme.ogg", 0.2)) GTEST_SKIP() << "no oggenc";
    StartApplication();
    std::string log = ReadTextFile("app.log");
    EXPECT_NE(Find(log, "\nLoading music: 'Sound\\maintheme\\maintheme.ogg' ... OK\n"),
              std::string::npos)
        << log;
    EXPECT_EQ(Find(log, "BASS"), std::string::npos);
    // A missing "Init()" gives npos, the largest size_t, so this fails then as well.
    EXPECT_LT(Find(log, "Init()"), Find(log, "Loading music"));
    ASSERT_NE(Sexy::GetAudioMixer(), nullptr);
    EXPECT_TRUE(Sexy::GetAudioMixer()->IsMusicPlaying());
}

TEST_F(ApplicationMusicTest, MissingThemeLogsTheBassErrorAndOneRetry) {
    StartApplication();
    std::string log = ReadTextFile("app.log");
    size_t failed = Find(log, "\nLoading music: 'Sound\\maintheme\\maintheme.ogg' ... FAILED\n");
    size_t code = Find(log, "\nBASS error code=3\n");
    size_t retry = Find(log, "\nTry BASS_Init ... OK\n");
    // All three must be found before they are compared: a missing retry line would be npos and
    // pass as the latest.
    ASSERT_NE(failed, std::string::npos) << log;
    ASSERT_NE(code, std::string::npos) << log;
    ASSERT_NE(retry, std::string::npos) << log;
    EXPECT_LT(failed, code);
    EXPECT_LT(code, retry);
    EXPECT_EQ(CountOf(log, "Try BASS_Init"), 1);
    // The retry only starts the device again; the theme is not loaded a second time.
    EXPECT_EQ(CountOf(log, "Loading music"), 1);
    EXPECT_FALSE(Sexy::GetAudioMixer()->IsMusicPlaying());
}

TEST_F(ApplicationMusicTest, MissingBassEntriesAreNotCalled) {
    struct Case {
        const char* missing;
        bool codeLogged, retryLogged;
    } cases[] = {{"BASS_ErrorGetCode", false, true}, {"BASS_Init", true, false}};
    for (const Case& c : cases) {
        Sexy::BASS_INSTANCE* bass = Sexy::LoadBass();
        const Sexy::BassModule* full = bass->mModule;
        Sexy::BassEntryPoint kept[2];
        size_t n = 0;
        // The bound on n keeps a misspelt name from overrunning kept; both entries would stay and
        // the assertion on n would stop the test.
        for (size_t i = 0; i < full->count && n < 2; ++i) {
            if (std::string(full->entries[i].name) != c.missing) kept[n++] = full->entries[i];
        }
        ASSERT_EQ(n, 1u) << c.missing;
        Sexy::BassModule reduced{kept, n};
        bass->mModule = &reduced;
        // Changing the table does not touch the pointer already held by the instance, so that one
        // is saved and looked up again in the reduced table.
        auto init = bass->BASS_Init;
        bass->BASS_Init =
            reinterpret_cast<Sexy::BassInitProc>(Sexy::GetBassProcAddress(&reduced, "BASS_Init"));

        StartApplication();
        std::string log = ReadTextFile("app.log");
        EXPECT_NE(Find(log, "maintheme.ogg' ... FAILED"), std::string::npos) << c.missing;
        EXPECT_EQ(Find(log, "BASS error code=") != std::string::npos, c.codeLogged) << c.missing;
        EXPECT_EQ(Find(log, "Try BASS_Init") != std::string::npos, c.retryLogged) << c.missing;
        // The application goes first, then the instance gets its own table back, because reduced
        // and kept end with this pass of the loop.
        app.reset();
        bass->mModule = full;
        bass->BASS_Init = init;
    }
}

TEST_F(ApplicationMusicTest, SoundsLoadBehindTheLoadingScreenAndWelcomePlays) {
    WriteWavFile("Sound/welcome.wav", 22050);
    WriteWavFile("Sound/click.wav");
    WriteTextFile("sound.ini", "[welcome.wav]\nfile0=Sound\\welcome.wav\n");
    StartApplication();
    app->StartLoadingThread();
    app->WaitForLoadingThread();
    // Loading alone plays nothing; the welcome sound starts with the first step after it.
    ASSERT_EQ(Sexy::GetAudioMixer()->GetPlayingEffects(), 0);
    app->Step();
    EXPECT_EQ(Sexy::GetAudioMixer()->GetPlayingEffects(), 1);

    // The lines about freeing and the session's end are written as the application goes down, so
    // the log is read after that.
    app.reset();
    std::string log = ReadTextFile("app.log");
    size_t events = Find(log, "Loading sound events script: 1 events parsed");
    size_t welcome = Find(log, "Loading sound: 'Sound\\welcome.wav' ... OK");
    size_t click = Find(log, "Loading sound: 'Sound\\click.wav' ... OK");
    size_t freed = Find(log, "\nFreeMusicManager()\n");
    size_t finished = Find(log, "*** Session finished ***");
    ASSERT_NE(events, std::string::npos) << log;
    EXPECT_LT(events, click);
    EXPECT_LT(click, welcome) << "sorted by name";
    EXPECT_NE(welcome, std::string::npos);
    EXPECT_LT(welcome, freed);
    EXPECT_LT(freed, finished);
}

}  // namespace
