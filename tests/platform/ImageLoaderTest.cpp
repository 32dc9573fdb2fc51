// Image files decoded, and the damaged and oversized ones refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/Diagnostics.h"
#include "platform/Image.h"
#include "platform/ImageLoader.h"
#include "support/TempFolder.h"
#include "support/TestImages.h"

namespace {

std::unique_ptr<Sexy::Image> Load(const std::string& gamePath) {
    return std::unique_ptr<Sexy::Image>(Sexy::LoadImageFromFile(gamePath));
}

std::string reported;

void Capture(const char* line) {
    reported += line;
    reported += "\n";
}

std::vector<uint8_t> BytesOf(const std::string& path) {
    std::string text = ReadTextFile(path);
    return std::vector<uint8_t>(text.begin(), text.end());
}

void PutBigEndian16(std::vector<uint8_t>& bytes, size_t at, uint32_t value) {
    bytes[at] = static_cast<uint8_t>(value >> 8);
    bytes[at + 1] = static_cast<uint8_t>(value);
}

// The 1 by 1 GIF with a graphic control block before its image, whose
// descriptor then says width by height.
std::vector<uint8_t> GifWithExtension(uint8_t width, uint8_t height) {
    test_images::WriteGif("plain.gif");
    std::vector<uint8_t> bytes = BytesOf("plain.gif");
    const std::vector<uint8_t> control = {0x21, 0xF9, 0x04, 0x00, 0x00, 0x00, 0x00, 0x00};
    bytes.insert(bytes.begin() + 19, control.begin(), control.end());
    bytes[19 + control.size() + 5] = width;
    bytes[19 + control.size() + 7] = height;
    return bytes;
}

}  // namespace

TEST(LoadImageFromFile, ReadsTheFourFormatsOfTheGame) {
    ASSERT_TRUE(test_images::WritePng(
        "Graphics/a.png", 3, 2,
        {0x80FF0000, 0xFF00FF00, 0x000000FF, 0xFFFFFFFF, 0xFF123456, 0x01020304}));
    ASSERT_TRUE(test_images::WriteJpg("Graphics/b.jpg", 8, 8, 0xFF2080F0));
    test_images::WriteTga("Graphics/c.tga", 2, 3, 0xC0102030);
    test_images::WriteGif("Graphics/d.gif");

    auto png = Load("Graphics\\a.png");
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(png->GetWidth(), 3);
    EXPECT_EQ(png->GetHeight(), 2);
    EXPECT_EQ(png->GetPixels()[0], 0x80FF0000u) << "alpha is kept";
    EXPECT_EQ(png->GetPixels()[4], 0xFF123456u);
    EXPECT_EQ(png->GetPixels()[5], 0x01020304u);

    auto jpg = Load("Graphics\\b.jpg");
    ASSERT_NE(jpg, nullptr);
    EXPECT_EQ(jpg->GetWidth(), 8);
    EXPECT_EQ(jpg->GetPixels()[27] >> 24, 0xFFu);

    auto tga = Load("Graphics\\c.tga");
    ASSERT_NE(tga, nullptr);
    EXPECT_EQ(tga->GetWidth(), 2);
    EXPECT_EQ(tga->GetHeight(), 3);
    EXPECT_EQ(tga->GetPixels()[5], 0xC0102030u);

    auto gif = Load("Graphics\\d.gif");
    ASSERT_NE(gif, nullptr);
    EXPECT_EQ(gif->GetWidth(), 1);
    EXPECT_EQ(gif->GetPixels()[0] & 0xFFFFFF, 0xFF0000u);
}

TEST(LoadImageFromFile, FindsTheFileWhateverItsLetterCase) {
    ASSERT_TRUE(test_images::WritePng("Graphics/Mission1/Brick.PNG", 2, 2, 0xFFFFFFFF));
    EXPECT_NE(Load("graphics\\MISSION1\\brick.png"), nullptr);
}

TEST(LoadImageFromFile, RefusesEverythingElse) {
    ASSERT_TRUE(test_images::WriteBmp("bitmap.bmp", 2, 2, 0xFFFFFFFF));
    ASSERT_TRUE(test_images::WritePng("whole.png", 16, 16, 0xFF00FF00));
    std::string png = ReadTextFile("whole.png");
    WriteTextFile("truncated.png", png.substr(0, png.size() / 2));
    WriteTextFile("text.png", "not an image at all");
    WriteTextFile("empty.png", "");
    WriteTextFile("icon.xpm",
                  "/* XPM */\nstatic char * x[] = {\"1 1 1 1\", \"a c #FF0000\", \"a\"};\n");
    std::filesystem::create_directories("folder.png");
    // A header of no width and a few bytes after it.
    test_images::WriteTga("nowidth.tga", 0, 1, 0xFF00FF00);
    WriteTextFile("nowidth.tga", ReadTextFile("nowidth.tga") + "\x01\x02");

    for (const char* name : {"bitmap.bmp", "truncated.png", "text.png", "empty.png", "icon.xpm",
                             "folder.png", "missing.png", "", "nowidth.tga"}) {
        EXPECT_EQ(Load(name), nullptr) << name;
    }
}

TEST(LoadImageFromFile, TheFormatDecidesNotTheName) {
    ASSERT_TRUE(test_images::WritePng("named.jpg", 2, 2, 0xFF00FF00));
    EXPECT_NE(Load("named.jpg"), nullptr);
    ASSERT_TRUE(test_images::WriteBmp("bitmap.png", 2, 2, 0xFFFFFFFF));
    EXPECT_EQ(Load("bitmap.png"), nullptr);
}

// The decoders allocate what a header claims before they find out that the
// file is short: a size of nothing or of gigabytes is refused, and said.
TEST(LoadImageFromFile, RefusesSizesOfNothingOrTooMuchFromTheHeader) {
    ASSERT_TRUE(test_images::WritePng("wide.png", 2, 2, 0xFF00FF00));
    std::vector<uint8_t> png = BytesOf("wide.png");
    PutBigEndian16(png, 16, 1);  // IHDR width 65536
    test_images::WriteBytes("wide.png", png);

    ASSERT_TRUE(test_images::WriteJpg("tall.jpg", 8, 8, 0xFF2080F0));
    std::vector<uint8_t> jpg = BytesOf("tall.jpg");
    std::string text(jpg.begin(), jpg.end());
    size_t frame = text.find("\xFF\xC0");
    ASSERT_NE(frame, std::string::npos);
    PutBigEndian16(jpg, frame + 5, 9000);
    test_images::WriteBytes("tall.jpg", jpg);

    test_images::WriteTga("wide.tga", 8193, 1, 0xFF00FF00);
    test_images::WriteBytes(
        "huge.gif", {0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x38, 0x61, 0x01, 0xff, 0x00, 0x00,
                     0x00, 0x2c, 0x00, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0x01, 0x00});
    test_images::WriteBytes("empty.gif", GifWithExtension(0, 1));

    struct Case {
        const char *name, *why;
    } cases[] = {
        {"wide.png", "is 65538 by 2 pixels, at most 8192 by 8192 are loaded"},
        {"tall.jpg", "is 8 by 9000 pixels"},
        {"wide.tga", "is 8193 by 1 pixels"},
        {"huge.gif", "is 65535 by 65535 pixels"},
        {"empty.gif", "is 0 by 0 pixels"},
    };
    Sexy::SetDiagnosticSink(Capture);
    for (const Case& c : cases) {
        reported.clear();
        EXPECT_EQ(Load(c.name), nullptr) << c.name;
        EXPECT_NE(reported.find(std::string("Image refused: '") + c.name + "' " + c.why),
                  std::string::npos)
            << reported;
    }
    Sexy::SetDiagnosticSink(nullptr);
}

// SDL_image's GIF decoder frees memory it does not own on an image larger
// than the GIF's screen: such a file, and one cut short, are not decoded.
TEST(LoadImageFromFile, RefusesDamagedGifs) {
    test_images::WriteBytes("past-screen.gif", GifWithExtension(2, 1));
    std::vector<uint8_t> cut = GifWithExtension(1, 1);
    cut.pop_back();  // the trailer
    test_images::WriteBytes("cut.gif", cut);
    Sexy::SetDiagnosticSink(Capture);
    for (const char* name : {"past-screen.gif", "cut.gif"}) {
        reported.clear();
        EXPECT_EQ(Load(name), nullptr) << name;
        EXPECT_NE(reported.find(std::string("Image refused: '") + name + "' is a damaged GIF"),
                  std::string::npos)
            << reported;
    }
    Sexy::SetDiagnosticSink(nullptr);
}

TEST(LoadImageFromFile, FindsTheGifImageBehindItsExtensionBlocks) {
    test_images::WriteBytes("control.gif", GifWithExtension(1, 1));
    auto gif = Load("control.gif");
    ASSERT_NE(gif, nullptr);
    EXPECT_EQ(gif->GetWidth(), 1);
    EXPECT_EQ(gif->GetPixels()[0] & 0xFFFFFF, 0xFF0000u);
}
