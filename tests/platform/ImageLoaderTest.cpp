#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/Image.h"
#include "platform/ImageLoader.h"
#include "support/TempFolder.h"
#include "support/TestImages.h"

namespace {

std::unique_ptr<Sexy::Image> Load(const std::string& gamePath) {
    return std::unique_ptr<Sexy::Image>(Sexy::LoadImageFromFile(gamePath));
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
