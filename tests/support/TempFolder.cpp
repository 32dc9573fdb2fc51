// The test's temporary folder, its files and the built game's data.
#include "support/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

// Gives tests a temporary folder, whole-file reads and writes, and a copy of the game's data.
// Relative paths resolve against the current folder, so callers must enter the new folder before
// writing or copying; MakeTempFolder does not enter it.
std::string MakeTempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "orbalo-test-XXXXXX").string();
    // mkdtemp overwrites the X characters in place, so it needs a writable, null-terminated
    // buffer.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    const char* made = mkdtemp(buffer.data());
    return made ? made : pattern;
}

void WriteTextFile(const std::string& path, const std::string& text) {
    std::filesystem::path p(path);
    // A bare file name has no parent to create.
    if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

std::string ReadTextFile(const std::string& path) {
    // A file that cannot be opened reads as empty text.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

std::string GameFolder() {
    return ORBALO_GAME_DIR;
}

void CopyGameData() {
    namespace fs = std::filesystem;
    for (const fs::directory_entry& entry : fs::directory_iterator(GameFolder())) {
        std::string name = entry.path().filename().string();
        if (name == "orbalo" || name == "app.log" || name == "scores.ini" ||
            name == "players.ini") {
            continue;
        }
        fs::copy(entry.path(), name, fs::copy_options::recursive);
    }
}

size_t CountOf(const std::string& text, const std::string& part) {
    size_t count = 0;
    // Advancing by one character counts overlaps: "aa" occurs twice in "aaa".
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}
