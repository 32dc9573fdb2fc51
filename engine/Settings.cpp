// Reading and writing "config.ini" values and the byte blocks of profile files.
#include "engine/Settings.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

#include "engine/Log.h"
#include "engine/TextCell.h"
#include "platform/FileSystem.h"
#include "platform/Profile.h"

namespace {

// Reads and writes values and checksummed blocks in profile files of the current folder. Each call
// builds its path through CurrentFolderFile and leaves the file format to the platform's profile
// functions. The number readers take their text from ReadSetting and convert it, while both kinds
// of write pass their result through LoggedWrite. KeepDamagedFile has to run before a new save, or
// the damaged contents it should copy are already replaced.
const char kSettingsFile[kTextCell] = "config.ini";

}  // namespace

// Folders longer than a text cell are kept whole rather than cut.
std::string CurrentFolderFile(const char* fileName) {
    // A null name gives the folder with a trailing backslash.
    return Sexy::GetCurrentFolder() + "\\" + (fileName ? fileName : "");
}

bool ReadSetting(const char* section, const char* key, char* out) {
    if (!out) return false;
    return Sexy::GetPrivateProfileString(section, key, "", out, kTextCell,
                                         CurrentFolderFile(kSettingsFile)) > 0;
}

namespace {

// A save that fails leaves the file as it was; the log says which.
bool LoggedWrite(bool ok, const char* section, const char* key, const char* fileName) {
    if (!ok) {
        char line[3 * kTextCell];
        std::snprintf(line, sizeof line, "Saving [%s] %s to '%s' ... FAILED",
                      section ? section : "", key ? key : "", fileName ? fileName : "");
        WriteLog(line, LOG_TIME);
    }
    return ok;
}

}  // namespace

bool WriteSetting(const char* section, const char* key, const char* value) {
    return LoggedWrite(
        Sexy::WritePrivateProfileString(section, key, value, CurrentFolderFile(kSettingsFile)),
        section, key, kSettingsFile);
}

bool ReadFloatText(const char* text, float* value) {
    if (!text || !value) return false;
    const double number = std::strtod(text, nullptr);
    // The range is tested while the number is still a double, because narrowing one beyond the
    // float range is undefined. "1e39" is finite as a double but too large for a float, so it is
    // refused. Text without a number reads as 0 and is accepted.
    if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max()) {
        return false;
    }
    *value = static_cast<float>(number);
    return true;
}

bool ReadSettingFloat(const char* section, const char* key, float* value) {
    char text[256];
    // A missing setting returns here without a log line; only a value that was refused is logged.
    if (!ReadSetting(section, key, text)) return false;
    if (ReadFloatText(text, value)) return true;
    WriteLog(std::string("Setting [") + section + "] " + key + "='" + text +
             "' is no finite number: its default is kept");
    return false;
}

bool ReadSettingInt(const char* section, const char* key, int* value) {
    char text[256];
    if (!ReadSetting(section, key, text)) return false;
    double number = std::strtod(text, nullptr);
    // Values beyond the int range are held at its ends rather than overflowing.
    if (!(number == number)) number = 0.0;
    // "3e9" becomes 2147483647, and "-2.7" becomes -2 in the cast below. A nan had to be replaced
    // first, since it passes both comparisons unchanged.
    if (number > 2147483647.0) number = 2147483647.0;
    if (number < -2147483648.0) number = -2147483648.0;
    *value = static_cast<int>(std::trunc(number));
    return true;
}

bool ReadSettingStruct(const char* section, const char* key, void* block, size_t size,
                       const char* fileName) {
    return Sexy::GetPrivateProfileStruct(section, key, block, size, CurrentFolderFile(fileName));
}

bool WriteSettingStruct(const char* section, const char* key, const void* block, size_t size,
                        const char* fileName) {
    return LoggedWrite(
        Sexy::WritePrivateProfileStruct(section, key, block, size, CurrentFolderFile(fileName)),
        section, key, fileName);
}

bool KeepDamagedFile(const char* fileName) {
    std::string path = CurrentFolderFile(fileName);
    if (!fileName || !Sexy::PathExists(path)) return false;
    std::string contents;
    char line[3 * kTextCell];
    // The damaged file is copied and stays in place; an earlier ".bad" copy is replaced.
    if (Sexy::ReadWholeFile(path, contents) &&
        Sexy::ReplaceFileAtomically(path + ".bad", contents)) {
        std::snprintf(line, sizeof line, "Damaged '%s' kept as '%s.bad'", fileName, fileName);
    } else {
        std::snprintf(line, sizeof line, "Damaged '%s' could not be kept as '%s.bad'", fileName,
                      fileName);
    }
    WriteLog(line, LOG_TIME);
    // True means that the file existed, even when the copy failed; only the log tells the two
    // apart.
    return true;
}
