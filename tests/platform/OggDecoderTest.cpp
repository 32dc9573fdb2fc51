// Ogg Vorbis files decoded.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/AudioClip.h"
#include "platform/OggDecoder.h"
#include "support/SoundFiles.h"

namespace {

using Sexy::AudioClip;
using Sexy::DecodeOgg;

// Encodes a quarter-second tone for each test and keeps the whole file in mOgg. A skip or a failed
// assertion in SetUp keeps the test body from running.
class OggDecoderTest : public testing::Test {
protected:
    void SetUp() override {
        if (!WriteOggFile("tone.ogg", 0.25)) GTEST_SKIP() << "oggenc is not installed";
        mOgg = ReadTextFile("tone.ogg");
        ASSERT_GT(mOgg.size(), 100u);
    }
    std::string mOgg;
};

TEST_F(OggDecoderTest, DecodesTheWholeStream) {
    AudioClip clip;
    ASSERT_TRUE(DecodeOgg(mOgg, clip));
    // 0.25 seconds at 44100 frames a second is 11025 frames.
    EXPECT_EQ(clip.FrameCount(), 11025u);
    int loud = 0;
    // Adds one for each sample beyond 4000 either way; a decode to silence would have the right
    // length but fail this count.
    for (int16_t sample : clip.samples) loud += sample > 4000 || sample < -4000;
    EXPECT_GT(loud, static_cast<int>(clip.samples.size() / 2));
}

TEST_F(OggDecoderTest, FilesWithoutAVorbisHeaderFail) {
    std::string noMagic = mOgg;
    noMagic[0] = 'X';
    std::string badHeader = mOgg;
    // A 27-byte page header and a one-byte segment table put the first Vorbis packet at 28, so
    // this wipes it while the leading OggS stays.
    for (size_t i = 28; i < 60; ++i) badHeader[i] = 0;
    for (const std::string& bytes :
         {std::string(), mOgg.substr(0, 30), noMagic, badHeader, std::string(4000, 'O')}) {
        AudioClip clip;
        EXPECT_FALSE(DecodeOgg(bytes, clip)) << bytes.size() << " bytes";
    }
}

TEST_F(OggDecoderTest, CutAndScrambledFilesNeverBreakTheDecoder) {
    // The fixed seed repeats the same damage on each run with the same C library.
    std::srand(5);
    for (int trial = 0; trial < 200; ++trial) {
        std::string bytes = mOgg.substr(0, static_cast<size_t>(std::rand()) % mOgg.size());
        // Up to five bytes are overwritten; the empty check avoids a modulo by zero.
        for (int flips = std::rand() % 6; flips > 0 && !bytes.empty(); --flips) {
            bytes[static_cast<size_t>(std::rand()) % bytes.size()] =
                static_cast<char>(std::rand() % 256);
        }
        AudioClip clip;
        // Either answer is accepted, but a success must hold between 1 and 15435 frames.
        if (DecodeOgg(bytes, clip)) {
            EXPECT_GT(clip.FrameCount(), 0u);
            EXPECT_LE(clip.FrameCount(), 11025u + 4410u);
        }
    }
}

}  // namespace
