// Sound data converted into the mixer's format, and the refused sizes.
#include "platform/AudioConversion.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/AudioClip.h"
#include "platform/Diagnostics.h"

namespace {

std::string reported;

void Capture(const char* line) {
    reported += line;
    reported += "\n";
}

const uint16_t kSigned16 = 0x8010;  // little-endian signed 16-bit samples
const uint16_t kFloat32 = 0x8120;   // little-endian 32-bit float samples

// SDL's converter sizes its buffers from the rate without checking it (one
// float frame at 4194252 Hz asks for a negative count): rates and channel
// counts that no sound has are refused before converting, and said.
TEST(ConvertToMixFormat, RefusesRatesAndChannelCountsOutsideThePlayableRange) {
    struct Case {
        uint16_t format;
        int channels, rate;
        const char* why;
    } cases[] = {
        {kFloat32, 1, 4194252, "Sound refused: 4194252 Hz, 1000 to 384000 are played"},
        {kSigned16, 1, 999, "Sound refused: 999 Hz"},
        {kSigned16, 2, 384001, "Sound refused: 384001 Hz"},
        {kSigned16, 0, 22050, "Sound refused: 0 channels, 1 to 8 are played"},
        {kSigned16, 9, 22050, "Sound refused: 9 channels"},
    };
    const std::vector<uint8_t> pcm(4096, 0x10);
    Sexy::SetDiagnosticSink(Capture);
    for (const Case& c : cases) {
        reported.clear();
        Sexy::AudioClip clip;
        EXPECT_FALSE(
            Sexy::ConvertToMixFormat(c.format, c.channels, c.rate, pcm.data(), pcm.size(), clip))
            << c.rate << " Hz, " << c.channels << " channels";
        EXPECT_EQ(clip.FrameCount(), 0u);
        EXPECT_NE(reported.find(c.why), std::string::npos) << reported;
    }
    Sexy::SetDiagnosticSink(nullptr);
}

TEST(ConvertToMixFormat, ConvertsAtTheEdgesOfThePlayableRange) {
    struct Case {
        int channels, rate;
    } cases[] = {{1, 1000}, {8, 384000}};
    const std::vector<uint8_t> pcm(2 * 8 * 4000, 0x10);
    for (const Case& c : cases) {
        Sexy::AudioClip clip;
        EXPECT_TRUE(
            Sexy::ConvertToMixFormat(kSigned16, c.channels, c.rate, pcm.data(), pcm.size(), clip))
            << c.rate << " Hz, " << c.channels << " channels";
        EXPECT_GT(clip.FrameCount(), 0u);
    }
}

}  // namespace
