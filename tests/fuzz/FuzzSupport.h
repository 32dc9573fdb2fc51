#pragma once
// What the fuzz targets share. The game's readers work in the current folder
// and write "app.log" there, so every run gets a scratch folder of its own,
// which is also its configuration home, removed when the run ends.
#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace fuzz {

// A broken property stops the fuzzer at the input that broke it.
inline void Require(bool holds) {
    if (!holds) __builtin_trap();
}

template <size_t N>
void RequireTerminated(const char (&field)[N]) {
    Require(std::memchr(field, '\0', N) != nullptr);
}

inline std::string& ScratchFolder() {
    static std::string folder;
    return folder;
}

inline void RemoveScratchFolder() {
    std::error_code ignored;
    std::filesystem::current_path(std::filesystem::temp_directory_path(), ignored);
    std::filesystem::remove_all(ScratchFolder(), ignored);
}

// A run that crashes leaves its folder behind; the folders carry the id of
// their process, so a later run removes those whose process has ended.
inline void RemoveFoldersOfEndedRuns(const std::filesystem::path& temporary) {
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(temporary, ignored)) {
        std::string name = entry.path().filename().string();
        long pid = 0;
        char rest = 0;
        if (std::sscanf(name.c_str(), "orbalo-fuzz-%ld-%c", &pid, &rest) != 2 || pid <= 0) continue;
        if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) {
            std::filesystem::remove_all(entry.path(), ignored);
        }
    }
}

inline void EnterScratchFolder() {
    if (!ScratchFolder().empty()) return;
    std::filesystem::path temporary = std::filesystem::temp_directory_path();
    RemoveFoldersOfEndedRuns(temporary);
    std::string pattern =
        (temporary / ("orbalo-fuzz-" + std::to_string(::getpid()) + "-XXXXXX")).string();
    if (!mkdtemp(pattern.data())) std::abort();
    ScratchFolder() = pattern;
    std::filesystem::current_path(pattern);
    setenv("XDG_CONFIG_HOME", (pattern + "/config-home").c_str(), 1);
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::atexit(RemoveScratchFolder);
}

// Writes the input as a file (its folders are made). The profile reader
// keeps a parsed copy for as long as a file's time, size and inode stay the
// same, and the inputs come faster than the file clock ticks: each input
// file gets a modification time of its own.
inline void WriteInputFile(const std::string& path, const uint8_t* data, size_t size) {
    std::filesystem::path file(path);
    std::error_code ignored;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ignored);
    FILE* out = std::fopen(path.c_str(), "wb");
    if (!out) std::abort();
    if (size > 0) std::fwrite(data, 1, size, out);
    std::fclose(out);
    static long long inputs = 0;
    ++inputs;
    struct timespec times[2] = {{946684800 + inputs, 0}, {946684800 + inputs, 0}};
    ::utimensat(AT_FDCWD, path.c_str(), times, 0);
}

inline void WriteInputFile(const std::string& path, const std::string& text) {
    WriteInputFile(path, reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

// Every load appends lines to the log; keep it from filling the disk.
inline void TrimLog() {
    static unsigned calls = 0;
    struct stat log;
    if (++calls % 256 == 0 && ::stat("app.log", &log) == 0 && log.st_size > (4 << 20)) {
        std::remove("app.log");
    }
}

// The input cut at its first `count` NUL bytes: the leading texts and the
// rest (the parts that are missing are empty).
inline std::vector<std::string> SplitAtNul(const uint8_t* data, size_t size, size_t count) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (parts.size() < count) {
        const void* nul = start < size ? std::memchr(data + start, '\0', size - start) : nullptr;
        if (!nul) break;
        size_t end = static_cast<const uint8_t*>(nul) - data;
        parts.emplace_back(reinterpret_cast<const char*>(data) + start, end - start);
        start = end + 1;
    }
    parts.resize(count);
    parts.emplace_back(reinterpret_cast<const char*>(data) + std::min(start, size),
                       size - std::min(start, size));
    return parts;
}

inline std::string Trim(const std::string& text) {
    size_t first = 0;
    size_t last = text.size();
    while (first < last && std::isspace(static_cast<unsigned char>(text[first]))) ++first;
    while (last > first && std::isspace(static_cast<unsigned char>(text[last - 1]))) --last;
    return text.substr(first, last - first);
}

using Name = std::pair<std::string, std::string>;

// Names reach the reader as C texts.
inline std::string UpToNul(const std::string& text) {
    return text.substr(0, text.find('\0'));
}

// The section and key names that the file's lines spell, as candidates to
// read; the reader alone decides what they hold.
inline std::vector<Name> NamesInFile(const std::string& text) {
    std::vector<Name> names;
    std::string section;
    size_t pos = 0;
    while (pos < text.size() && names.size() < 64) {
        size_t end = std::min(text.find('\n', pos), text.size());
        std::string line = Trim(text.substr(pos, end - pos));
        pos = end + 1;
        size_t close = line.find(']');
        if (!line.empty() && line[0] == '[' && close != std::string::npos) {
            section = UpToNul(Trim(line.substr(1, close - 1)));
            continue;
        }
        size_t equals = line.find('=');
        if (equals != std::string::npos)
            names.emplace_back(section, UpToNul(Trim(line.substr(0, equals))));
    }
    return names;
}

}  // namespace fuzz
