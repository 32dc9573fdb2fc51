// What the desktop's "open" action is handed for the game's files and
// shortcuts; nothing is started here.
#include <gtest/gtest.h>

#include <string>

#include "platform/FileSystem.h"
#include "platform/Shell.h"
#include "support/TempFolder.h"

namespace {

struct ShortcutCase {
    const char* file;
    const char* expected;  // relative to the test's folder when it starts with "./"
};

std::string Expected(const char* expected) {
    std::string text = expected;
    if (text.rfind("./", 0) == 0) return Sexy::GetCurrentFolder() + "/" + text.substr(2);
    return text;
}

}  // namespace

TEST(ShellOpenTarget, ShortcutsNameTheirAddressOrTheFileBesideThem) {
    const ShortcutCase cases[] = {
        {"[InternetShortcut]\nURL=https://example.org/orbalo\n", "https://example.org/orbalo"},
        {"[InternetShortcut]\r\nURL=about.html\r\n", "./Help/about.html"},
        // A relative address that looks like an option is made a path.
        {"[InternetShortcut]\nURL=-help\n", "./Help/-help"},
        {"[InternetShortcut]\nURL=--x://y\n", ""},
        {"[Other]\nURL=about.html\n", ""},
        {"", ""},
    };
    WriteTextFile("Help/about.html", "<html></html>");
    for (const ShortcutCase& c : cases) {
        WriteTextFile("Help/site.url", c.file);
        EXPECT_EQ(Sexy::ShellOpenTarget("help\\SITE.URL"), Expected(c.expected)) << c.file;
    }
}

TEST(ShellOpenTarget, OtherFilesNameThemselvesWhenTheyCanBeRead) {
    WriteTextFile("Help/about.html", "<html></html>");
    EXPECT_EQ(Sexy::ShellOpenTarget("HELP\\About.html"), "Help/about.html");
    EXPECT_EQ(Sexy::ShellOpenTarget("Help\\missing.html"), "");
}
