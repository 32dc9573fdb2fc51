// Initialisation files read through a parsed cache and written by a new file renamed over the old.
#include "platform/Profile.h"

#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "platform/Diagnostics.h"
#include "platform/FileSystem.h"

namespace Sexy {

namespace {

std::string Trim(const std::string& text) {
    size_t first = 0;
    size_t last = text.size();
    while (first < last && std::isspace(static_cast<unsigned char>(text[first]))) ++first;
    while (last > first && std::isspace(static_cast<unsigned char>(text[last - 1]))) --last;
    return text.substr(first, last - first);
}

std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Whole names, as the reader's table keys them: a name read from a file may
// hold a NUL byte.
bool SameName(const std::string& a, const std::string& b) {
    return Lower(a) == Lower(b);
}

// Windows drops one pair of quotes around a whole value.
std::string Unquote(const std::string& value) {
    if (value.size() >= 2 && ((value.front() == '"' && value.back() == '"') ||
                              (value.front() == '\'' && value.back() == '\''))) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

bool IsSectionLine(const std::string& line) {
    return line.size() >= 2 && line.front() == '[' && line.find(']') != std::string::npos;
}

std::string SectionName(const std::string& line) {
    return Trim(line.substr(1, line.find(']') - 1));
}

struct ParsedFile {
    // lower-case section -> lower-case key -> value; the first of duplicates wins
    std::unordered_map<std::string, std::unordered_map<std::string, std::string>> sections;
};

std::shared_ptr<ParsedFile> Parse(const std::string& text) {
    auto parsed = std::make_shared<ParsedFile>();
    std::unordered_map<std::string, std::string>* current = nullptr;
    size_t pos = 0;
    while (pos <= text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string::npos) end = text.size();
        std::string line = Trim(text.substr(pos, end - pos));
        pos = end + 1;
        if (IsSectionLine(line)) {
            // As on Windows, a second section of the same name is never read.
            std::string name = Lower(SectionName(line));
            bool duplicate = parsed->sections.count(name) != 0;
            current = duplicate ? nullptr : &parsed->sections[name];
            continue;
        }
        if (!current || line.empty() || line[0] == ';') continue;
        size_t equals = line.find('=');
        if (equals == std::string::npos) continue;
        std::string key = Lower(Trim(line.substr(0, equals)));
        std::string value = Unquote(Trim(line.substr(equals + 1)));
        current->emplace(key, value);
    }
    return parsed;
}

struct CacheEntry {
    bool exists = false;
    // The drawn frame in which the file was last found unchanged.
    unsigned checkedFrame = 0;
    long long modified = 0;
    long long size = 0;
    unsigned long long inode = 0;
    std::shared_ptr<ParsedFile> parsed;
};

std::mutex cacheMutex;
std::map<std::string, CacheEntry> cache;
// The files as the game names them, to the disk paths found for them.
std::map<std::string, std::string> diskPaths;
std::atomic<unsigned> currentFrame{0};
thread_local bool drawingFrame = false;

// Within a drawn frame a file that was found unchanged once is taken as it
// is: the texts of one frame come from one version of the file.
std::shared_ptr<ParsedFile> CheckedThisFrame(const std::string& file) {
    if (!drawingFrame) return nullptr;
    std::lock_guard<std::mutex> lock(cacheMutex);
    auto disk = diskPaths.find(file);
    if (disk == diskPaths.end()) return nullptr;
    auto cached = cache.find(disk->second);
    if (cached == cache.end() || cached->second.checkedFrame != currentFrame.load()) return nullptr;
    return cached->second.parsed;
}

bool StatFile(const std::string& path, CacheEntry& info) {
    struct stat st;
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    info.exists = true;
    info.modified = static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
    info.size = st.st_size;
    info.inode = st.st_ino;
    return true;
}

std::shared_ptr<ParsedFile> Load(const std::string& file) {
    if (auto parsed = CheckedThisFrame(file)) return parsed;
    // The path as written is tried first: a lookup then costs one stat.
    std::string path = file;
    std::replace(path.begin(), path.end(), '\\', '/');
    CacheEntry now;
    if (!StatFile(path, now)) {
        path = ResolvePath(file);
        if (!StatFile(path, now)) return nullptr;
    }
    std::lock_guard<std::mutex> lock(cacheMutex);
    CacheEntry& cached = cache[path];
    if (drawingFrame) {
        now.checkedFrame = currentFrame.load();
        diskPaths[file] = path;
    }
    if (cached.parsed && cached.modified == now.modified && cached.size == now.size &&
        cached.inode == now.inode) {
        cached.checkedFrame = now.checkedFrame;
        return cached.parsed;
    }
    std::string text;
    if (!ReadWholeFile(path, text)) return nullptr;
    now.parsed = Parse(text);
    cached = now;
    return now.parsed;
}

const std::string* FindValue(const std::string& file, const char* section, const char* key) {
    thread_local std::shared_ptr<ParsedFile> keepAlive;
    keepAlive = Load(file);
    if (!keepAlive || !section || !key) return nullptr;
    auto s = keepAlive->sections.find(Lower(section));
    if (s == keepAlive->sections.end()) return nullptr;
    auto k = s->second.find(Lower(key));
    return k == s->second.end() ? nullptr : &k->second;
}

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(pos, end - pos);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
        pos = end + 1;
    }
    return lines;
}

// The edited text of a profile file with key=value set in section.
std::string WithValue(const std::string& text, const std::string& section, const std::string& key,
                      const std::string& value) {
    std::vector<std::string> lines = SplitLines(text);
    std::string entry = key + "=" + value;
    long sectionLine = -1;
    long lastEntryLine = -1;
    for (size_t i = 0; i < lines.size(); ++i) {
        std::string line = Trim(lines[i]);
        if (IsSectionLine(line)) {
            if (sectionLine >= 0) break;
            if (SameName(SectionName(line), section)) {
                sectionLine = lastEntryLine = static_cast<long>(i);
            }
            continue;
        }
        if (sectionLine < 0 || line.empty() || line[0] == ';') continue;
        size_t equals = line.find('=');
        if (equals != std::string::npos && SameName(Trim(line.substr(0, equals)), key)) {
            lines[i] = entry;
            lastEntryLine = -2;
            break;
        }
        lastEntryLine = static_cast<long>(i);
    }
    if (lastEntryLine >= 0) {
        lines.insert(lines.begin() + lastEntryLine + 1, entry);
    } else if (sectionLine < 0) {
        if (!lines.empty() && !Trim(lines.back()).empty()) lines.push_back("");
        lines.push_back("[" + section + "]");
        lines.push_back(entry);
    }
    std::string out;
    for (const std::string& line : lines) out += line + "\n";
    return out;
}

bool HoldsLineBreak(const std::string& text) {
    return text.find_first_of("\r\n") != std::string::npos;
}

// What a write would make of the file's lines: a line break in a name or value
// starts lines of its own, a "]" ends the section name early, an equals sign
// ends the key early, and a key starting with "[" reads as a section. Each
// would change other values.
const char* WhyUnsafe(const std::string& section, const std::string& key,
                      const std::string& value) {
    if (HoldsLineBreak(section)) return "its section name holds a line break";
    if (section.find(']') != std::string::npos) return "its section name holds \"]\"";
    if (HoldsLineBreak(key)) return "its key holds a line break";
    if (key.find('=') != std::string::npos) return "its key holds \"=\"";
    if (Trim(key).compare(0, 1, "[") == 0) return "its key starts with \"[\"";
    if (HoldsLineBreak(value)) return "its value holds a line break";
    return nullptr;
}

// A name for the log on one line.
std::string OneLine(const std::string& text) {
    std::string line;
    for (char c : text) {
        if (c == '\n') {
            line += "\\n";
        } else if (c == '\r') {
            line += "\\r";
        } else {
            line += c;
        }
    }
    return line;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

}  // namespace

void BeginFrameFileChecks() {
    ++currentFrame;
    drawingFrame = true;
}

void EndFrameFileChecks() {
    drawingFrame = false;
}

size_t GetPrivateProfileString(const char* section, const char* key, const char* defaultValue,
                               char* out, size_t size, const std::string& file) {
    if (!out || size == 0) return 0;
    const std::string* value = FindValue(file, section, key);
    std::string result = value ? *value : (defaultValue ? defaultValue : "");
    size_t n = std::min(result.size(), size - 1);
    std::memcpy(out, result.data(), n);
    out[n] = '\0';
    // A value may hold NUL bytes; the caller sees the text up to the first.
    return std::strlen(out);
}

bool WritePrivateProfileString(const char* section, const char* key, const char* value,
                               const std::string& file) {
    if (!section || !key) return false;
    if (const char* why = WhyUnsafe(section, key, value ? value : "")) {
        ReportDiagnostic("Profile write refused: [" + OneLine(section) + "] " + OneLine(key) +
                         " in '" + file + "', " + why);
        return false;
    }
    std::lock_guard<std::mutex> lock(cacheMutex);
    std::string text;
    // Only a file that is not there counts as empty: editing an empty text
    // for a file that could not be read would wipe all its other values.
    if (!ReadWholeFile(file, text) && PathExists(file)) return false;
    std::string edited = WithValue(text, section, key, value ? value : "");
    // Our own writes can come faster than the clock of file times ticks.
    cache.erase(ResolvePath(file));
    return ReplaceFileAtomically(file, edited);
}

bool GetPrivateProfileStruct(const char* section, const char* key, void* block, size_t size,
                             const std::string& file) {
    const std::string* value = FindValue(file, section, key);
    if (!value || !block || value->size() != 2 * size + 2) return false;
    std::vector<unsigned char> bytes(size + 1);
    for (size_t i = 0; i <= size; ++i) {
        int high = HexDigit((*value)[2 * i]);
        int low = HexDigit((*value)[2 * i + 1]);
        if (high < 0 || low < 0) return false;
        bytes[i] = static_cast<unsigned char>(high * 16 + low);
    }
    unsigned sum = 0;
    for (size_t i = 0; i < size; ++i) sum += bytes[i];
    if ((sum & 0xFF) != bytes[size]) return false;
    std::memcpy(block, bytes.data(), size);
    return true;
}

bool WritePrivateProfileStruct(const char* section, const char* key, const void* block, size_t size,
                               const std::string& file) {
    if (!block) return false;
    static const char digits[] = "0123456789ABCDEF";
    const unsigned char* bytes = static_cast<const unsigned char*>(block);
    std::string hex;
    hex.reserve(2 * size + 2);
    unsigned sum = 0;
    for (size_t i = 0; i < size; ++i) {
        hex += digits[bytes[i] >> 4];
        hex += digits[bytes[i] & 0xF];
        sum += bytes[i];
    }
    hex += digits[(sum >> 4) & 0xF];
    hex += digits[sum & 0xF];
    return WritePrivateProfileString(section, key, hex.c_str(), file);
}

}  // namespace Sexy
