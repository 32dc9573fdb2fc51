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

// Takes ownership of the raw pointer the loader returns, so each test frees its image; a refused
// file arrives as a null unique_ptr.
std::unique_ptr<Sexy::Image> Load(const std::string& gamePath) {
    return std::unique_ptr<Sexy::Image>(Sexy::LoadImageFromFile(gamePath));
}

// Collects the diagnostic lines across calls, so the tests clear it before each load and match
// only that file's message.
std::string reported;

void Capture(const char* line) {
    reported += line;
    reported += "\n";
}

std::vector<uint8_t> BytesOf(const std::string& path) {
    std::string text = ReadTextFile(path);
    return std::vector<uint8_t>(text.begin(), text.end());
}

// Overwrites two bytes in place, high byte first, as PNG and JPEG store numbers: 9000 is 0x2328
// and becomes 23 28. Both positions must already exist in the vector.
void PutBigEndian16(std::vector<uint8_t>& bytes, size_t at, uint32_t value) {
    bytes[at] = static_cast<uint8_t>(value >> 8);
    bytes[at + 1] = static_cast<uint8_t>(value);
}

// Low byte first, as BMP stores its header fields: -9000 passed as 0xFFFFDCD8 becomes D8 DC FF FF.
void PutLittleEndian32(std::vector<uint8_t>& bytes, size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

// A 47-byte GIF whose image lies past its screen: SDL_image's GIF decoder
// frees a pointer it does not own on it.
const std::vector<uint8_t> kDamagedGif = {
    0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x32, 0x00, 0x01, 0x00, 0x80, 0x00, 0x00, 0xff, 0xff, 0xff,
    0x00, 0x00, 0x00, 0x21, 0xf9, 0x04, 0x01, 0x00, 0x00, 0x00, 0x00, 0x2c, 0x00, 0x00, 0x00, 0x00,
    0x2c, 0x00, 0x01, 0x00, 0x00, 0x02, 0x02, 0x01, 0x00, 0x03, 0xe8, 0xbe, 0x09, 0x00, 0x3b};

}  // namespace

TEST(LoadImageFromFile, ReadsTheFourFormatsOfTheGame) {
    ASSERT_TRUE(test_images::WritePng(
        "Graphics/a.png", 3, 2,
        {0x80FF0000, 0xFF00FF00, 0x000000FF, 0xFFFFFFFF, 0xFF123456, 0x01020304}));
    ASSERT_TRUE(test_images::WriteJpg("Graphics/b.jpg", 8, 8, 0xFF2080F0));
    test_images::WriteTga("Graphics/c.tga", 2, 3, 0xC0102030);
    ASSERT_TRUE(test_images::WriteBmp("Graphics/d.bmp", 2, 2, 0xFF804020));

    auto png = Load("Graphics\\a.png");
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(png->GetWidth(), 3);
    EXPECT_EQ(png->GetHeight(), 2);
    // Pixels are 0xAARRGGBB, row by row from the top left; in this image of width 3, index 4 is
    // the second pixel of the second row.
    EXPECT_EQ(png->GetPixels()[0], 0x80FF0000u) << "alpha is kept";
    EXPECT_EQ(png->GetPixels()[4], 0xFF123456u);
    // With an alpha of 1 the colour still comes back exact, so it is not multiplied by alpha.
    EXPECT_EQ(png->GetPixels()[5], 0x01020304u);

    auto jpg = Load("Graphics\\b.jpg");
    ASSERT_NE(jpg, nullptr);
    EXPECT_EQ(jpg->GetWidth(), 8);
    // JPEG is lossy and has no alpha, so only the filled-in opaque alpha is compared, not the
    // colour.
    EXPECT_EQ(jpg->GetPixels()[27] >> 24, 0xFFu);

    auto tga = Load("Graphics\\c.tga");
    ASSERT_NE(tga, nullptr);
    EXPECT_EQ(tga->GetWidth(), 2);
    EXPECT_EQ(tga->GetHeight(), 3);
    // Index 5 is the last pixel of a 2 by 3 image, so all the rows have to be there.
    EXPECT_EQ(tga->GetPixels()[5], 0xC0102030u);

    auto bmp = Load("Graphics\\d.bmp");
    ASSERT_NE(bmp, nullptr);
    EXPECT_EQ(bmp->GetWidth(), 2);
    // The mask drops the top byte, leaving the alpha of a BMP pixel unchecked.
    EXPECT_EQ(bmp->GetPixels()[3] & 0xFFFFFF, 0x804020u);
}

TEST(LoadImageFromFile, FindsTheFileWhateverItsLetterCase) {
    ASSERT_TRUE(test_images::WritePng("Graphics/Mission1/Brick.PNG", 2, 2, 0xFFFFFFFF));
    EXPECT_NE(Load("graphics\\MISSION1\\brick.png"), nullptr);
}

TEST(LoadImageFromFile, RefusesEverythingElse) {
    test_images::WriteGif("pixel.gif");
    ASSERT_TRUE(test_images::WritePng("whole.png", 16, 16, 0xFF00FF00));
    std::string png = ReadTextFile("whole.png");
    WriteTextFile("truncated.png", png.substr(0, png.size() / 2));
    WriteTextFile("text.png", "not an image at all");
    WriteTextFile("empty.png", "");
    // This is a well-formed image of another format, so its refusal rests on the format and not on
    // damage.
    WriteTextFile("icon.xpm",
                  "/* XPM */\nstatic char * x[] = {\"1 1 1 1\", \"a c #FF0000\", \"a\"};\n");
    std::filesystem::create_directories("folder.png");
    // A header of no width and a few bytes after it.
    test_images::WriteTga("nowidth.tga", 0, 1, 0xFF00FF00);
    WriteTextFile("nowidth.tga", ReadTextFile("nowidth.tga") + "\x01\x02");

    for (const char* name : {"pixel.gif", "truncated.png", "text.png", "empty.png", "icon.xpm",
                             "folder.png", "missing.png", "", "nowidth.tga"}) {
        EXPECT_EQ(Load(name), nullptr) << name;
    }
}

// A PNG whose chunks do not reach their end inside the file is refused
// before it is decoded: the decoder would read stale bytes past its end.
TEST(LoadImageFromFile, RefusesPngsWhoseChunksRunPastTheEnd) {
    ASSERT_TRUE(test_images::WritePng("whole.png", 16, 16, 0xFF00FF00));
    const std::string png = ReadTextFile("whole.png");
    // The closing IEND chunk takes 12 bytes: length, type and checksum of 4 each, with no data.
    // Cutting 20 removes it and the last 8 bytes of the chunk before.
    WriteTextFile("cut-in-a-chunk.png", png.substr(0, png.size() - 20));
    // Cutting exactly 12 leaves every remaining chunk whole, yet a file without its IEND is
    // refused with the same message.
    WriteTextFile("no-end.png", png.substr(0, png.size() - 12));
    Sexy::SetDiagnosticSink(Capture);
    for (const char* name : {"cut-in-a-chunk.png", "no-end.png"}) {
        reported.clear();
        EXPECT_EQ(Load(name), nullptr) << name;
        EXPECT_NE(reported.find(std::string("Image refused: '") + name +
                                "' has a chunk that runs past the end of the file"),
                  std::string::npos)
            << reported;
    }
    Sexy::SetDiagnosticSink(nullptr);
    // The uncut file loads, so the refusals above come from the cuts alone.
    EXPECT_NE(Load("whole.png"), nullptr);
}

TEST(LoadImageFromFile, TheFormatDecidesNotTheName) {
    // Each file holds one accepted format under the extension of another, so a loader that picked
    // its decoder by extension would fail here.
    ASSERT_TRUE(test_images::WritePng("named.jpg", 2, 2, 0xFF00FF00));
    EXPECT_NE(Load("named.jpg"), nullptr);
    ASSERT_TRUE(test_images::WriteBmp("bitmap.png", 2, 2, 0xFFFFFFFF));
    EXPECT_NE(Load("bitmap.png"), nullptr);
    ASSERT_TRUE(test_images::WriteJpg("photo.tga", 8, 8, 0xFF2080F0));
    EXPECT_NE(Load("photo.tga"), nullptr);
}

// Whatever the name, content that is none of the four formats reaches no
// decoder, and the log is told what it was.
TEST(LoadImageFromFile, RefusesGifsUnderAnyName) {
    test_images::WriteBytes("Graphics/menuback.png", kDamagedGif);
    test_images::WriteBytes("damaged.gif", kDamagedGif);
    // An undamaged GIF is included too, so the refusal does not depend on the damage in the other
    // two.
    test_images::WriteGif("pixel.jpg");
    Sexy::SetDiagnosticSink(Capture);
    for (const char* name : {"Graphics/menuback.png", "damaged.gif", "pixel.jpg"}) {
        reported.clear();
        EXPECT_EQ(Load(name), nullptr) << name;
        EXPECT_NE(reported.find(std::string("Image refused: '") + name +
                                "' is not a PNG, JPEG, TGA or BMP file"),
                  std::string::npos)
            << reported;
    }
    Sexy::SetDiagnosticSink(nullptr);
}

// The decoders allocate what a header claims before they find out that the
// file is short: a size of nothing or of gigabytes is refused, and said.
TEST(LoadImageFromFile, RefusesSizesOfNothingOrTooMuchFromTheHeader) {
    ASSERT_TRUE(test_images::WritePng("wide.png", 2, 2, 0xFF00FF00));
    std::vector<uint8_t> png = BytesOf("wide.png");
    // The width is the four bytes at 16, after 8 of signature, 4 of chunk length and 4 of type.
    // Setting its upper half to 1 keeps the lower half at 2, giving 0x00010002, the 65538 expected
    // below. The chunk's checksum is left as it was, so the size must be judged before a checksum
    // error can end the load.
    PutBigEndian16(png, 16, 1);  // IHDR width 65536
    test_images::WriteBytes("wide.png", png);

    ASSERT_TRUE(test_images::WriteJpg("tall.jpg", 8, 8, 0xFF2080F0));
    std::vector<uint8_t> jpg = BytesOf("tall.jpg");
    std::string text(jpg.begin(), jpg.end());
    // FF C0 marks the baseline frame header. Two bytes of marker, two of length and one of
    // precision put the height at offset 5, ahead of the width, which stays 8.
    size_t frame = text.find("\xFF\xC0");
    ASSERT_NE(frame, std::string::npos);
    PutBigEndian16(jpg, frame + 5, 9000);
    test_images::WriteBytes("tall.jpg", jpg);

    // One pixel over the limit of 8192, so this case pins the boundary itself.
    test_images::WriteTga("wide.tga", 8193, 1, 0xFF00FF00);

    ASSERT_TRUE(test_images::WriteBmp("bitmap.bmp", 2, 2, 0xFFFFFFFF));
    std::vector<uint8_t> bmp = BytesOf("bitmap.bmp");
    std::vector<uint8_t> deep = bmp;
    // In a BMP the width is at 18 and the height at 22. A negative height means the rows run top
    // down, and the message must give its magnitude, 9000.
    PutLittleEndian32(deep, 22, static_cast<uint32_t>(-9000));  // rows from the top
    test_images::WriteBytes("deep.bmp", deep);
    std::vector<uint8_t> endless = bmp;
    // Read as signed this is -2147483648, whose magnitude does not fit in 32 signed bits, so the
    // loader needs a wider or unsigned type to report 2147483648.
    PutLittleEndian32(endless, 22, 0x80000000u);  // the lowest height there is
    test_images::WriteBytes("endless.bmp", endless);
    std::vector<uint8_t> narrow = bmp;
    PutLittleEndian32(narrow, 18, 0);
    test_images::WriteBytes("narrow.bmp", narrow);

    struct Case {
        const char *name, *why;
    } cases[] = {
        {"wide.png", "is 65538 by 2 pixels, at most 8192 by 8192 are loaded"},
        {"tall.jpg", "is 8 by 9000 pixels"},
        {"wide.tga", "is 8193 by 1 pixels"},
        {"deep.bmp", "is 2 by 9000 pixels"},
        {"endless.bmp", "is 2 by 2147483648 pixels"},
        {"narrow.bmp", "is 0 by 2 pixels"},
    };
    Sexy::SetDiagnosticSink(Capture);
    for (const Case& c : cases) {
        reported.clear();
        EXPECT_EQ(Load(c.name), nullptr) << c.name;
        // The text is matched from the name onward, and only the first case spells out the limits;
        // the others stop after the size.
        EXPECT_NE(reported.find(std::string("Image refused: '") + c.name + "' " + c.why),
                  std::string::npos)
            << reported;
    }
    Sexy::SetDiagnosticSink(nullptr);
}
