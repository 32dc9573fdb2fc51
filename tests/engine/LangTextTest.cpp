// The texts of the current language.
#include <gtest/gtest.h>

#include <string>

#include "engine/LangText.h"
#include "support/TempFolder.h"

// Key lookup ignores case, as "welcome" finds "Welcome=".
TEST(GetLangText, FindsTheKeyInTheLanguageSectionOrGivesEmpty) {
    WriteTextFile("language.ini",
                  "[ENGLISH]\nWelcome=Welcome\nEnglish\\=English\\\n"
                  "[GERMAN]\nWelcome=Willkommen\n");
    SetLanguageName("GERMAN");
    EXPECT_STREQ(GetLangText("welcome"), "Willkommen");
    SetLanguageName("ENGLISH");
    // The backslash at the end of key and value is plain text: it neither escapes the "=" nor
    // joins the next line.
    EXPECT_STREQ(GetLangText("English\\"), "English\\");
    EXPECT_STREQ(GetLangText("Missing"), "");
}

TEST(GetLangText, ResultIsOneSharedCellOverwrittenByTheNextCall) {
    WriteTextFile("language.ini", "[ENGLISH]\nA=first\nB=second\n");
    SetLanguageName("ENGLISH");
    const char* a = GetLangText("A");
    // This call replaces the text that a points to, so a caller that needs two texts at once must
    // copy the first.
    const char* b = GetLangText("B");
    EXPECT_EQ(a, b);
    EXPECT_STREQ(a, "second");
}

TEST(GetLangText, NoLanguageLogsAWarningAtEveryLookup) {
    WriteTextFile("language.ini", "[ENGLISH]\nA=first\n");
    SetLanguageName("");
    EXPECT_STREQ(GetLangText("A"), "");
    EXPECT_STREQ(GetLangText("A"), "");
    std::string log = ReadTextFile("app.log");
    const std::string line = " : Warning: language not defined in 'config.ini'\n";
    // Searching again from one character past the first hit can match only a second entry, which
    // shows the warning is repeated.
    size_t first = log.find(line);
    ASSERT_NE(first, std::string::npos);
    EXPECT_NE(log.find(line, first + 1), std::string::npos);
}

TEST(GetLangText, SeesAnEditedLanguageFile) {
    WriteTextFile("language.ini", "[ENGLISH]\nA=old\n");
    SetLanguageName("ENGLISH");
    EXPECT_STREQ(GetLangText("A"), "old");
    // The new text is longer, so the file size changes even if both writes carry the same time.
    WriteTextFile("language.ini", "[ENGLISH]\nA=new text\n");
    EXPECT_STREQ(GetLangText("A"), "new text");
}
