// Sound events on real sound files: the damaged ones logged, the rest loaded.
#include <gtest/gtest.h>

#include <string>

#include "engine/MusicManager.h"
#include "platform/SexyAppBase.h"
#include "platform/SoundManager.h"
#include "support/HeadlessApp.h"
#include "support/SoundFiles.h"

namespace {

// The sound table over the real sound manager on the dummy audio device.
TEST(MusicManagerFiles, DamagedFilesLogFailedAndTheRestLoad) {
    WriteWavFile("Sound/good.wav");
    const std::string wav = MakeWavBytes(22050, 1, 16, 2205, 1000);
    WriteTextFile("Sound/cut.wav", wav.substr(0, 30));
    std::string scrambled = wav;
    scrambled.replace(8, 8, "NOTAWAVE");
    WriteTextFile("Sound/scrambled.wav", scrambled);
    WriteTextFile("Sound/noise.ogg", std::string(3000, '\x5a'));
    WriteTextFile("Sound/empty.ogg", "");
    // A stream whose second link is damaged, on which Tremor loses a few bytes.
    WriteTextFile("Sound/link.ogg", ReadTextFile(std::string(ORBALO_SOURCE_DIR) +
                                                 "/tests/fuzz/corpus/Ogg/damaged-leak-1.ogg"));
    bool haveOgg = WriteOggFile("Sound/tone.ogg");
    if (haveOgg) WriteTextFile("Sound/cut.ogg", ReadTextFile("Sound/tone.ogg").substr(0, 60));

    Sexy::SexyAppBase app;
    StartHeadless(app);
    ASSERT_FALSE(app.mSoundManager->IsSilent());
    WriteTextFile("sound.ini", "[good.wav]\nfile0=Sound\\good.wav\n");
    InitSoundEvents();
    LoadSounds("Sound\\");

    std::string log = ReadTextFile("app.log");
    for (const char* bad : {"cut.wav", "scrambled.wav", "noise.ogg", "empty.ogg", "link.ogg"}) {
        EXPECT_NE(log.find(std::string("Loading sound: 'Sound\\") + bad + "' ... FAILED"),
                  std::string::npos)
            << bad;
    }
    if (haveOgg) {
        EXPECT_NE(log.find("Loading sound: 'Sound\\cut.ogg' ... FAILED"), std::string::npos);
        EXPECT_NE(log.find("Loading sound: 'Sound\\tone.ogg' ... OK"), std::string::npos);
    }
    EXPECT_NE(log.find("Loading sound: 'Sound\\good.wav' ... OK"), std::string::npos);
    EXPECT_TRUE(PlaySoundById(GetSoundEvent("good.wav"), 0));
}

}  // namespace
