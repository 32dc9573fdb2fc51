// The stand-in music library's entry points.
#include <gtest/gtest.h>

#include "platform/AudioSystem.h"
#include "platform/Bass.h"

namespace {

using namespace Sexy;

// The lookup goes by exact, case-sensitive name within one module, so a changed spelling, an
// unlisted name or a null module all give nullptr.
TEST(Bass, EntryPointsAreFoundByNameOnly) {
    BASS_INSTANCE* bass = LoadBass();
    ASSERT_EQ(bass, gBass);
    EXPECT_NE(GetBassProcAddress(bass->mModule, "BASS_Init"), nullptr);
    EXPECT_NE(GetBassProcAddress(bass->mModule, "BASS_ErrorGetCode"), nullptr);
    EXPECT_EQ(GetBassProcAddress(bass->mModule, "BASS_Free"), nullptr);
    EXPECT_EQ(GetBassProcAddress(bass->mModule, "bass_init"), nullptr);
    EXPECT_EQ(GetBassProcAddress(nullptr, "BASS_Init"), nullptr);
    EXPECT_EQ(reinterpret_cast<BassProc>(bass->BASS_Init),
              GetBassProcAddress(bass->mModule, "BASS_Init"));
}

TEST(Bass, InitReopensTheDefaultDevice) {
    BASS_INSTANCE* bass = LoadBass();
    // This has to run while no audio system is open, which is why the test closes its own at the
    // end.
    EXPECT_FALSE(bass->BASS_Init(-1, 44100, 0, 0, nullptr)) << "no audio system yet";
    EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERROR_DEVICE);

    ASSERT_TRUE(OpenAudioSystem()) << "the dummy audio driver opens";
    // An open system is not enough: device 2 is still refused, while -1 is accepted.
    EXPECT_FALSE(bass->BASS_Init(2, 44100, 0, 0, nullptr));
    EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERROR_DEVICE);
    EXPECT_TRUE(bass->BASS_Init(-1, 44100, 0, 0, nullptr));
    // The successful call replaces the BASS_ERROR_DEVICE left by the refused one.
    EXPECT_EQ(BASS_ErrorGetCode(), BASS_OK);
    CloseAudioSystem();
}

}  // namespace
