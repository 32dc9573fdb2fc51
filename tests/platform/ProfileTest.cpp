#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/Profile.h"
#include "platform/Registry.h"
#include "support/TempFolder.h"

namespace {

std::string Read(const char* section, const char* key, const char* file = "test.ini") {
    char text[255];
    Sexy::GetPrivateProfileString(section, key, "(none)", text, sizeof text, file);
    return text;
}

}  // namespace

TEST(ProfileString, ReadsLikeWindows) {
    WriteTextFile("test.ini",
                  "; a comment=not a key\n"
                  "[First]\n"
                  "Key = value with blanks \n"
                  "Quoted=\"  kept inside  \"\n"
                  "NoEquals\n"
                  "[first]\n"
                  "Key=second section\n"
                  "Extra=only in the second\n"
                  "[Other]\n"
                  "Key=other\n");
    EXPECT_EQ(Read("FIRST", "key"), "value with blanks");
    EXPECT_EQ(Read("First", "Quoted"), "  kept inside  ");
    EXPECT_EQ(Read("First", "NoEquals"), "(none)");
    EXPECT_EQ(Read("First", "Extra"), "(none)") << "a repeated section is never read";
    EXPECT_EQ(Read("Other", "Key"), "other");
    EXPECT_EQ(Read("Missing", "Key"), "(none)");
    EXPECT_EQ(Read("First", "Key", "missing.ini"), "(none)");
}

TEST(ProfileString, ADrawnFrameChecksEachFileOnceAndTheNextFrameSeesChanges) {
    WriteTextFile("lang.ini", "[L]\nKey=first\n");
    Sexy::BeginFrameFileChecks();
    EXPECT_EQ(Read("L", "Key", "lang.ini"), "first");
    WriteTextFile("lang.ini", "[L]\nKey=second version\n");
    EXPECT_EQ(Read("L", "Key", "lang.ini"), "first") << "one frame draws one version";
    Sexy::EndFrameFileChecks();
    EXPECT_EQ(Read("L", "Key", "lang.ini"), "second version") << "outside a frame";

    WriteTextFile("lang.ini", "[L]\nKey=third\n");
    Sexy::BeginFrameFileChecks();
    EXPECT_EQ(Read("L", "Key", "lang.ini"), "third") << "the next frame";
    ASSERT_TRUE(Sexy::WritePrivateProfileString("L", "Key", "own", "lang.ini"));
    EXPECT_EQ(Read("L", "Key", "lang.ini"), "own") << "the game's own writes show at once";
    Sexy::EndFrameFileChecks();
}

// Only a file that is not there counts as empty; one that is there but cannot
// be read is left alone, and the write fails.
TEST(ProfileString, AFileThatCannotBeReadIsNotReplaced) {
    std::filesystem::create_symlink("loop.ini", "loop.ini");  // no read can end
    std::filesystem::create_directory("folder.ini");
    for (const char* file : {"loop.ini", "folder.ini"}) {
        EXPECT_FALSE(Sexy::WritePrivateProfileString("OPTIONS", "SfxVolume", "0.5", file)) << file;
    }
    EXPECT_TRUE(std::filesystem::is_symlink("loop.ini")) << "the link was not replaced";
    EXPECT_TRUE(std::filesystem::is_directory("folder.ini"));
    EXPECT_FALSE(std::filesystem::exists("loop.ini.new"));

    EXPECT_TRUE(Sexy::WritePrivateProfileString("OPTIONS", "SfxVolume", "0.5", "new.ini"));
    EXPECT_EQ(ReadTextFile("new.ini"), "[OPTIONS]\nSfxVolume=0.5\n") << "a missing file is empty";
}

TEST(ProfileString, WritesIntoTheRightSectionAndKeepsTheRest) {
    WriteTextFile("test.ini", "[A]\nx=1\n\n[B]\ny=2\n");
    ASSERT_TRUE(Sexy::WritePrivateProfileString("a", "Z", "3", "test.ini"));
    ASSERT_TRUE(Sexy::WritePrivateProfileString("B", "Y", "4", "test.ini"));
    ASSERT_TRUE(Sexy::WritePrivateProfileString("C", "w", "5", "test.ini"));
    EXPECT_EQ(ReadTextFile("test.ini"), "[A]\nx=1\nZ=3\n\n[B]\nY=4\n\n[C]\nw=5\n");
}

TEST(Registry, ValuesLiveUnderTheProductInTheConfigurationHome) {
    uint32_t value = 0;
    EXPECT_FALSE(Sexy::RegistryReadDword("Orbalo", "ScreenMode", value));
    ASSERT_TRUE(Sexy::RegistryWriteDword("Orbalo", "ScreenMode", 1));
    ASSERT_TRUE(Sexy::RegistryReadDword("Orbalo", "ScreenMode", value));
    EXPECT_EQ(value, 1u);
    EXPECT_NE(ReadTextFile("config-home/Orbalo/registry.ini").find("ScreenMode=1"),
              std::string::npos);
}
