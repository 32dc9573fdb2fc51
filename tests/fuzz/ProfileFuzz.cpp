// Reads and edits arbitrary profile files ("config.ini" and the others). The
// input is a section, a key and a value, each ended by a NUL byte, and then
// the file. Whatever the file holds, reading must not crash; a write that
// would make lines of its own (a line break anywhere, a section name with a
// "]", a key with an equals sign or starting with "[") must be refused and leave the file as it
// was; every other write must succeed, read back as written when a line can carry it, and leave
// every other value of the file as it was.
#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "platform/Profile.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

const char kFile[] = "fuzz.ini";

bool SameName(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

std::string Read(const std::string& section, const std::string& key) {
    static char value[65536];
    size_t length = Sexy::GetPrivateProfileString(section.c_str(), key.c_str(), "<missing>", value,
                                                  sizeof value, kFile);
    fuzz::Require(length < sizeof value && value[length] == '\0');
    return std::string(value, length);
}

// Every byte block that a value of this length could hold.
void ReadAsBlock(const std::string& section, const std::string& key, const std::string& value) {
    if (value.size() < 2 || value.size() % 2 != 0 || value.size() > 8194) return;
    std::vector<unsigned char> block((value.size() - 2) / 2 + 1);
    Sexy::GetPrivateProfileStruct(section.c_str(), key.c_str(), block.data(), block.size() - 1,
                                  kFile);
}

// What a profile line can carry: one line, no blanks around it, no pair of
// quotes around a value, and names that no other kind of line could take.
bool HoldsLineBreak(const std::string& text) {
    return text.find_first_of("\r\n") != std::string::npos;
}

bool IsOneTrimmedLine(const std::string& text) {
    return !HoldsLineBreak(text) && fuzz::Trim(text) == text;
}

bool IsSafeWrite(const std::string& section, const std::string& key, const std::string& value) {
    return !HoldsLineBreak(section + key + value) && section.find(']') == std::string::npos &&
           key.find('=') == std::string::npos && fuzz::Trim(key).compare(0, 1, "[") != 0;
}

std::string FileText() {
    std::string text;
    if (FILE* in = std::fopen(kFile, "rb")) {
        char chunk[4096];
        size_t n;
        while ((n = std::fread(chunk, 1, sizeof chunk, in)) > 0) text.append(chunk, n);
        std::fclose(in);
    }
    return text;
}

bool CanStore(const std::string& section, const std::string& key, const std::string& value) {
    bool quoted = value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
                  value.back() == value.front();
    return IsOneTrimmedLine(section) && section.find(']') == std::string::npos &&
           IsOneTrimmedLine(key) && !key.empty() && key.find('=') == std::string::npos &&
           key[0] != ';' && key[0] != '[' && IsOneTrimmedLine(value) && !quoted;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::EnterScratchFolder();
    std::vector<std::string> parts = fuzz::SplitAtNul(data, size, 3);
    const std::string& section = parts[0];
    const std::string key = parts[1].empty() ? "Key" : parts[1];
    const std::string& value = parts[2];
    const std::string& text = parts[3];
    fuzz::WriteInputFile(kFile, text);

    std::vector<fuzz::Name> names = fuzz::NamesInFile(text);
    std::vector<std::string> before;
    for (const fuzz::Name& name : names) {
        before.push_back(Read(name.first, name.second));
        ReadAsBlock(name.first, name.second, before.back());
    }

    const bool written =
        Sexy::WritePrivateProfileString(section.c_str(), key.c_str(), value.c_str(), kFile);
    fuzz::Require(written == IsSafeWrite(section, key, value));
    if (!written) fuzz::Require(FileText() == text);
    if (CanStore(section, key, value)) fuzz::Require(Read(section, key) == value);
    // The file's lines hold names without the blanks around them.
    for (size_t i = 0; i < names.size(); ++i) {
        if (SameName(names[i].first, fuzz::Trim(section)) &&
            SameName(names[i].second, fuzz::Trim(key))) {
            continue;
        }
        fuzz::Require(Read(names[i].first, names[i].second) == before[i]);
    }

    // A block written under the key reads back byte for byte (the buffers
    // have a byte more, so that an empty block has an address too).
    std::vector<unsigned char> block(value.begin(), value.end());
    block.push_back(0);
    std::vector<unsigned char> back(block.size());
    if (CanStore(section, key, "00")) {
        size_t bytes = block.size() - 1;
        fuzz::Require(Sexy::WritePrivateProfileStruct(section.c_str(), key.c_str(), block.data(),
                                                      bytes, kFile));
        fuzz::Require(
            Sexy::GetPrivateProfileStruct(section.c_str(), key.c_str(), back.data(), bytes, kFile));
        fuzz::Require(std::equal(block.begin(), block.end() - 1, back.begin()));
    }
    return 0;
}
