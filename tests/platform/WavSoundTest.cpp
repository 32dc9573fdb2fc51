// WAV files decoded, damaged ones refused.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/AudioClip.h"
#include "platform/AudioConversion.h"
#include "platform/Diagnostics.h"
#include "platform/WavDecoder.h"
#include "support/SoundFiles.h"

namespace {

using Sexy::AudioClip;
using Sexy::DecodeWav;

// Decodes WAV files built in memory into clips of 16-bit stereo at the mix rate, and checks that
// bad ones are refused. Sound files of several formats must come out with the right length and
// level. Damaged, oversized or too short ones must make DecodeWav return false, and a claimed size
// that is too large must also be reported. Capture collects those reports in a shared string,
// which is cleared before each use.
TEST(DecodeWav, ConvertsEveryFormatToStereoAtTheMixRate) {
    struct Case {
        int rate, channels, bits, frames;
        size_t minFrames, maxFrames;
    } cases[] = {
        {44100, 2, 16, 4410, 4410, 4410},
        {22050, 1, 16, 2205, 4400, 4420},
        {11025, 1, 8, 1000, 3990, 4010},
        {48000, 2, 16, 4800, 4400, 4420},
    };
    // Lengths scale with the rate: 2205 frames at 22050 Hz and 4800 at 48000 Hz both make about
    // 4410 at 44100 Hz, and 1000 at 11025 Hz make about 4000. The ranges leave room for the
    // resampler's rounding.
    for (const Case& c : cases) {
        AudioClip clip;
        ASSERT_TRUE(DecodeWav(MakeWavBytes(c.rate, c.channels, c.bits, c.frames, 8192), clip))
            << c.rate << " Hz, " << c.bits << " bits";
        EXPECT_GE(clip.FrameCount(), c.minFrames) << c.rate;
        EXPECT_LE(clip.FrameCount(), c.maxFrames) << c.rate;
        EXPECT_EQ(clip.samples.size(), clip.FrameCount() * 2);
        // A constant signal stays itself away from the resampler's edges.
        EXPECT_NEAR(clip.samples[clip.samples.size() / 2], 8192, 80) << c.rate;
    }
}

TEST(DecodeWav, DamagedFilesFailWithoutHarm) {
    const std::string good = MakeWavBytes(22050, 1, 16, 2205, 1000);
    // The first 44 bytes are the headers alone, so the file announces sound data that does not
    // follow.
    std::string noData = good.substr(0, 44);
    std::string badMagic = good;
    badMagic[0] = 'X';
    std::string badFormat = good;
    badFormat[20] = 7;  // no known encoding
    std::string noChannels = good;
    // Bytes 22 and 23 hold the channel count, low byte first. Mono is 1 and 0, so clearing the
    // first makes the count zero.
    noChannels[22] = 0;
    for (const std::string& bytes : {std::string(), good.substr(0, 20), noData, badMagic, badFormat,
                                     noChannels, std::string(500, '\xff')}) {
        AudioClip clip;
        EXPECT_FALSE(DecodeWav(bytes, clip)) << bytes.size() << " bytes";
    }
}

std::string reported;

void Capture(const char* line) {
    reported += line;
    reported += "\n";
}

TEST(DecodeWav, AFileClaimingGigabytesIsRefusedAndReported) {
    std::string bytes = MakeWavFromPcm(22050, 1, 16, std::string(4, '\0'));
    const uint32_t claimed = 0xFFFFFFF0u;
    // Bytes 40 to 43 are the size of the data chunk, low byte first, so the claim is stored as F0
    // FF FF FF. Only 4 bytes of sound really follow.
    for (int i = 0; i < 4; ++i) bytes[40 + i] = static_cast<char>((claimed >> (8 * i)) & 0xFF);
    reported.clear();
    Sexy::SetDiagnosticSink(Capture);
    AudioClip clip;
    EXPECT_FALSE(DecodeWav(bytes, clip));
    Sexy::SetDiagnosticSink(nullptr);
    EXPECT_NE(reported.find("Sound refused: 4294967280 bytes of sound data"), std::string::npos)
        << reported;

    // SDL also reads a file that starts at "WAVE", without its "RIFF" header.
    reported.clear();
    Sexy::SetDiagnosticSink(Capture);
    // Dropping 8 bytes removes "RIFF" and the size after it. The claim then stands 8 bytes
    // earlier, so a check tied to a fixed place in the file would miss it.
    EXPECT_FALSE(DecodeWav(bytes.substr(8), clip));
    Sexy::SetDiagnosticSink(nullptr);
    EXPECT_NE(reported.find("Sound refused: 4294967280 bytes of sound data"), std::string::npos)
        << reported;
}

// One frame at 96 kHz is less than one frame at the mix rate.
TEST(DecodeWav, LessThanOneFrameAfterConversionIsNoSound) {
    // Two bytes are one 16-bit mono frame. At the mix rate it would last 44100 / 96000, or about
    // 0.46 of a frame, so nothing is left to play.
    const std::string oneFrame(2, '\x10');
    AudioClip clip;
    EXPECT_FALSE(DecodeWav(MakeWavFromPcm(96000, 1, 16, oneFrame), clip));
    const uint16_t kSigned16 = 0x8010;  // little-endian signed 16-bit samples
    // The converter is also called directly, so that it refuses the short sound by itself and
    // leaves the clip empty.
    EXPECT_FALSE(Sexy::ConvertToMixFormat(kSigned16, 1, 96000,
                                          reinterpret_cast<const uint8_t*>(oneFrame.data()),
                                          oneFrame.size(), clip));
    EXPECT_EQ(clip.FrameCount(), 0u);
}

TEST(DecodeWav, CutAndScrambledFilesNeverBreakTheDecoder) {
    const std::string good = MakeWavBytes(22050, 2, 16, 500, 1000);
    // A fixed seed gives the same sequence on each run with the same C library, so a failing trial
    // can be repeated.
    std::srand(11);
    for (int trial = 0; trial < 300; ++trial) {
        // The length kept is from 0 to size - 1, so at least one byte is always cut off. Up to
        // three of the remaining bytes are then overwritten.
        std::string bytes = good.substr(0, static_cast<size_t>(std::rand()) % good.size());
        for (int flips = std::rand() % 4; flips > 0 && !bytes.empty(); --flips) {
            bytes[static_cast<size_t>(std::rand()) % bytes.size()] =
                static_cast<char>(std::rand() % 256);
        }
        AudioClip clip;
        // Either answer is allowed for a damaged file. If it decodes, the clip must hold at least
        // one frame and only whole stereo frames.
        if (DecodeWav(bytes, clip)) {
            EXPECT_GT(clip.FrameCount(), 0u);
            EXPECT_EQ(clip.samples.size() % 2, 0u);
        }
    }
}

}  // namespace
