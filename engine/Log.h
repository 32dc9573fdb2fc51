#pragma once
// The game's log, "app.log".
#include <cstdint>
#include <string>

// Flags of one "app.log" entry.
enum LogFlags : uint32_t {
    LOG_NEW_FILE = 1,    // empty the log before this entry
    LOG_TIME = 2,        // "hh:mm:ss : " before the text
    LOG_STARS = 4,       // a row of 74 stars before and after the entry
    LOG_NO_NEWLINE = 8,  // no line end after the text
    LOG_WARNING = 16,    // "===> Warning: " before the text
};

// Appends one entry to "app.log" in the folder that was current at the first
// call of the run. The file is opened and closed for every entry.
void WriteLog(const char* text, uint32_t flags);
void WriteLog(const std::string& text);

// A line of the framework about a bad file, timed, among the game's own.
void LogFrameworkLine(const char* line);
