// Windows-style initialisation files read and written.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/Diagnostics.h"
#include "platform/Profile.h"
#include "platform/Registry.h"
#include "support/TempFolder.h"

namespace {

using namespace std::string_literals;

// Exercises the profile reader and writer on real files in the test's folder. A test writes a
// whole file, calls the Sexy functions, then checks either what Read returns or the exact bytes
// left on disk. Read asks with the default "(none)", so a value that is not found can be told from
// an empty one. Capture is the diagnostic sink and appends each report to this string, so a test
// has to clear it before a new case and set the sink back to null when done.
std::string reported;

void Capture(const char* line) {
    reported += line;
    reported += "\n";
}

// The result is built from a C string and so ends at the first NUL byte. Tests about the returned
// length call GetPrivateProfileString themselves.
std::string Read(const char* section, const char* key, const char* file = "test.ini") {
    char text[255];
    Sexy::GetPrivateProfileString(section, key, "(none)", text, sizeof text, file);
    return text;
}

}  // namespace

TEST(ProfileString, ReadsLikeWindows) {
    // "[first]" repeats "[First]" in another case. Its "Extra" key stands nowhere else, which
    // shows whether the search goes on past the first matching section.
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
    // Section and key are matched without regard to case, and blanks around the name and the value
    // are dropped. Quotes are dropped too, but the blanks between them stay, as the next check
    // shows.
    EXPECT_EQ(Read("FIRST", "key"), "value with blanks");
    EXPECT_EQ(Read("First", "Quoted"), "  kept inside  ");
    // A line without "=" defines no key, so the default comes back rather than an empty value.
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
    // This change falls between Begin and End, so the reader has to answer from what it already
    // found in this frame. After End it looks at the file again.
    WriteTextFile("lang.ini", "[L]\nKey=second version\n");
    EXPECT_EQ(Read("L", "Key", "lang.ini"), "first") << "one frame draws one version";
    Sexy::EndFrameFileChecks();
    EXPECT_EQ(Read("L", "Key", "lang.ini"), "second version") << "outside a frame";

    WriteTextFile("lang.ini", "[L]\nKey=third\n");
    Sexy::BeginFrameFileChecks();
    EXPECT_EQ(Read("L", "Key", "lang.ini"), "third") << "the next frame";
    // Unlike the change made behind the reader's back above, a write through the profile functions
    // has to replace what the current frame remembers.
    ASSERT_TRUE(Sexy::WritePrivateProfileString("L", "Key", "own", "lang.ini"));
    EXPECT_EQ(Read("L", "Key", "lang.ini"), "own") << "the game's own writes show at once";
    Sexy::EndFrameFileChecks();
}

// Only a file that is not there counts as empty; one that is there but cannot
// be read is left alone, and the write fails.
TEST(ProfileString, AFileThatCannotBeReadIsNotReplaced) {
    // The link points to itself, so its name exists but opening it fails. That must not be
    // mistaken for a missing file, which a write may create.
    std::filesystem::create_symlink("loop.ini", "loop.ini");  // no read can end
    std::filesystem::create_directory("folder.ini");
    for (const char* file : {"loop.ini", "folder.ini"}) {
        EXPECT_FALSE(Sexy::WritePrivateProfileString("OPTIONS", "SfxVolume", "0.5", file)) << file;
    }
    EXPECT_TRUE(std::filesystem::is_symlink("loop.ini")) << "the link was not replaced";
    EXPECT_TRUE(std::filesystem::is_directory("folder.ini"));
    // A refused write leaves no file of this name behind either.
    EXPECT_FALSE(std::filesystem::exists("loop.ini.new"));

    EXPECT_TRUE(Sexy::WritePrivateProfileString("OPTIONS", "SfxVolume", "0.5", "new.ini"));
    EXPECT_EQ(ReadTextFile("new.ini"), "[OPTIONS]\nSfxVolume=0.5\n") << "a missing file is empty";
}

TEST(ProfileString, WritesIntoTheRightSectionAndKeepsTheRest) {
    WriteTextFile("test.ini", "[A]\nx=1\n\n[B]\ny=2\n");
    // "a" finds [A], and the new key goes after the section's last line but before the blank line
    // that parts it from [B].
    ASSERT_TRUE(Sexy::WritePrivateProfileString("a", "Z", "3", "test.ini"));
    // An existing key is replaced in place and takes the spelling of the write: "y=2" becomes
    // "Y=4".
    ASSERT_TRUE(Sexy::WritePrivateProfileString("B", "Y", "4", "test.ini"));
    // An unknown section is added at the end of the file, with a blank line before it.
    ASSERT_TRUE(Sexy::WritePrivateProfileString("C", "w", "5", "test.ini"));
    EXPECT_EQ(ReadTextFile("test.ini"), "[A]\nx=1\nZ=3\n\n[B]\nY=4\n\n[C]\nw=5\n");
}

// A file's names are matched whole, NUL bytes and all, by the reader and the
// writer alike: what is written reads back.
TEST(ProfileString, NamesHoldingNulBytesAreNotTakenForShorterOnes) {
    // The s suffix builds the string with its full length. Made from a plain C string, the text
    // would end after "[A".
    WriteTextFile("test.ini", "[A\0x]\nk=1\n[B]\nk\0y=2\n"s);
    // "[A\0x]" is not section "a", so a new section [a] is added at the end and "k=1" stays as it
    // was. In the same way "k\0y" is not the key "k", so the next write adds "k=4" below it.
    ASSERT_TRUE(Sexy::WritePrivateProfileString("a", "K", "3", "test.ini"));
    ASSERT_TRUE(Sexy::WritePrivateProfileString("B", "k", "4", "test.ini"));
    EXPECT_EQ(Read("A", "k"), "3");
    EXPECT_EQ(Read("B", "k"), "4");
    EXPECT_EQ(ReadTextFile("test.ini"), "[A\0x]\nk=1\n[B]\nk\0y=2\nk=4\n\n[a]\nK=3\n"s);
}

// A write that would make lines of its own, or a section line, would change
// other values of the file: it is refused and reported.
TEST(ProfileString, AWriteThatWouldChangeOtherValuesIsRefused) {
    const std::string original = "[A]\nVolume=1\nLater=2\n";
    struct Case {
        // The last field is the reason that the report has to contain. Written as it stands, the
        // key "Volume=9" would give the line "Volume=9=v", which sets Volume, and the value
        // "v\nLater=3" would add a second line for Later.
        const char *section, *key, *value, *why;
    } cases[] = {
        {"A", "x\n[Z]", "v", "its key holds a line break"},
        {"A", "x\r", "v", "its key holds a line break"},
        {"A", "Volume=9", "v", "its key holds \"=\""},
        {"A", "[Z]", "v", "its key starts with \"[\""},
        {"A", " [Z", "v", "its key starts with \"[\""},
        {"A\n[Z]", "x", "v", "its section name holds a line break"},
        {"]A", "Volume", "9", "its section name holds \"]\""},
        {"A]Z", "Volume", "9", "its section name holds \"]\""},
        {"A", "x", "v\nLater=3", "its value holds a line break"},
    };
    Sexy::SetDiagnosticSink(Capture);
    for (const Case& c : cases) {
        // The file is written afresh for each case, so a change let through by one case cannot
        // affect the next.
        WriteTextFile("test.ini", original);
        reported.clear();
        EXPECT_FALSE(Sexy::WritePrivateProfileString(c.section, c.key, c.value, "test.ini"))
            << c.key;
        EXPECT_EQ(ReadTextFile("test.ini"), original) << c.key;
        EXPECT_NE(reported.find("Profile write refused: "), std::string::npos) << c.key;
        EXPECT_NE(reported.find(c.why), std::string::npos) << reported;
        // Capture ends each report with a line break, so a first break at the very end means
        // exactly one line. On an empty string both sides would be npos; the checks above rule
        // that out.
        EXPECT_EQ(reported.find('\n'), reported.size() - 1) << "one line: " << reported;
    }
    Sexy::SetDiagnosticSink(nullptr);
    // The first "=" of a line parts key from value, so "x]=v=[w]" reads back as key "x]" and value
    // "v=[w]".
    EXPECT_TRUE(Sexy::WritePrivateProfileString("A", "x]", "v=[w]", "test.ini"));
    EXPECT_EQ(Read("A", "x]"), "v=[w]") << "the same signs elsewhere are plain text";
}

// The length returned is that of the text as copied, which ends at the first
// NUL byte: a value of NUL bytes is empty.
TEST(ProfileString, ReturnsTheLengthOfTheTextUpToItsFirstNul) {
    // The value of file1 holds five bytes, but only the two before its NUL count. The three NUL
    // bytes of file0 give length 0, and the default "x" is not used because the key exists.
    WriteTextFile("test.ini", "[S]\nfile0=\0\0\0\nfile1=ab\0cd\n"s);
    char text[16];
    EXPECT_EQ(Sexy::GetPrivateProfileString("S", "file0", "x", text, sizeof text, "test.ini"), 0u);
    EXPECT_STREQ(text, "");
    EXPECT_EQ(Sexy::GetPrivateProfileString("S", "file1", "x", text, sizeof text, "test.ini"), 2u);
    EXPECT_STREQ(text, "ab");
}

TEST(Registry, ValuesLiveUnderTheProductInTheConfigurationHome) {
    uint32_t value = 0;
    // Reading before anything was written must fail, so the later success can come only from the
    // write.
    EXPECT_FALSE(Sexy::RegistryReadDword("Orbalo", "ScreenMode", value));
    ASSERT_TRUE(Sexy::RegistryWriteDword("Orbalo", "ScreenMode", 1));
    ASSERT_TRUE(Sexy::RegistryReadDword("Orbalo", "ScreenMode", value));
    EXPECT_EQ(value, 1u);
    // The value is kept as text in an initialisation file, in a folder named after the product.
    EXPECT_NE(ReadTextFile("config-home/Orbalo/registry.ini").find("ScreenMode=1"),
              std::string::npos);
}
