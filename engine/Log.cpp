// The entries of "app.log", and the framework's lines among them.
#include "engine/Log.h"

#include <cstdio>
#include <mutex>
#include <string>

#include "platform/Clock.h"
#include "platform/FileSystem.h"

namespace {

// Builds each log entry in a fixed order: opening stars, time, warning mark, text, line end and
// closing stars, each as the flags ask. The other two functions hand their text to the WriteLog
// that takes flags. The folder is remembered at first use, so a later change of the current folder
// does not split the log.
const char kStars[] = "**************************************************************************";
static_assert(sizeof kStars == 75, "a row of stars is 74 characters");

std::once_flag logFolderTaken;
std::string logFolder;

const std::string& LogFolder() {
    // When two threads log first at once, one sets the string and the other waits for it.
    std::call_once(logFolderTaken, [] { logFolder = Sexy::GetCurrentFolder(); });
    return logFolder;
}

}  // namespace

void WriteLog(const char* text, uint32_t flags) {
    std::string path = Sexy::ResolvePath(LogFolder() + "\\app.log");
    FILE* file = std::fopen(path.c_str(), (flags & LOG_NEW_FILE) ? "w" : "a");
    if (!file) return;
    if (flags & LOG_STARS) std::fprintf(file, "%s\n", kStars);
    if (flags & LOG_TIME) {
        int hours = 0, minutes = 0, seconds = 0;
        Sexy::GetLocalTimeOfDay(hours, minutes, seconds);
        char time[16];
        std::snprintf(time, sizeof time, "%02d:%02d:%02d", hours, minutes, seconds);
        std::fprintf(file, "%s : ", time);
    }
    if (flags & LOG_WARNING) std::fputs("===> Warning: ", file);
    std::fputs(text ? text : "", file);
    if (!(flags & LOG_NO_NEWLINE)) std::fputc('\n', file);
    // After LOG_NO_NEWLINE this row continues the line of the text.
    if (flags & LOG_STARS) std::fprintf(file, "%s\n", kStars);
    std::fclose(file);
}

void WriteLog(const std::string& text) {
    WriteLog(text.c_str(), 0);
}

void LogFrameworkLine(const char* line) {
    WriteLog(line, LOG_TIME);
}
