// The current language and its texts from "language.ini".
#include "engine/LangText.h"

#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/TextCell.h"
#include "platform/Profile.h"

namespace {

char languageName[kTextCell];
// One result cell per thread: the loading thread reads texts while the main
// thread draws.
thread_local char languageResult[kTextCell];

}  // namespace

void SetLanguageName(const char* name) {
    CopyText(languageName, name);
}

const char* GetLanguageName() {
    return languageName;
}

const char* GetLangText(const char* key) {
    std::string path = CurrentFolderFile("language.ini");
    if (languageName[0] == '\0') {
        WriteLog("Warning: language not defined in 'config.ini'", LOG_TIME);
    }
    if (Sexy::GetPrivateProfileString(languageName, key, "", languageResult, sizeof languageResult,
                                      path) == 0) {
        // A lookup that yields no characters ends as an empty string.
        languageResult[0] = '\0';
    }
    return languageResult;
}
