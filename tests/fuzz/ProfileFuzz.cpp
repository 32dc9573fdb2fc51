// Reads and edits arbitrary profile files ("config.ini" and the others). The
// input is a section, a key and a value, each ended by a NUL byte, and then
// the file. Whatever the file holds, reading must not crash, a written value
// must read back as written (see fuzz::HoldsNul), and, when the write holds no
// line break and its key no equals sign, every other value of the file must
// read the same after the write as before it.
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
bool IsOneTrimmedLine(const std::string& text) {
    return text.find('\n') == std::string::npos && fuzz::Trim(text) == text;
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

    fuzz::Require(
        Sexy::WritePrivateProfileString(section.c_str(), key.c_str(), value.c_str(), kFile));
    const bool readsBack = !fuzz::HoldsNul(text);
    if (readsBack && CanStore(section, key, value)) fuzz::Require(Read(section, key) == value);
    // A line break in a name or value starts lines of its own in the file,
    // and an equals sign in a key ends the key there: both can take other
    // values' places.
    const bool plainWrite = (section + key + value).find('\n') == std::string::npos &&
                            key.find('=') == std::string::npos;
    for (size_t i = 0; plainWrite && i < names.size(); ++i) {
        if (SameName(names[i].first, section) && SameName(names[i].second, key)) continue;
        fuzz::Require(Read(names[i].first, names[i].second) == before[i]);
    }

    // A block written under the key reads back byte for byte (the buffers
    // have a byte more, so that an empty block has an address too).
    std::vector<unsigned char> block(value.begin(), value.end());
    block.push_back(0);
    std::vector<unsigned char> back(block.size());
    if (readsBack && CanStore(section, key, "00")) {
        size_t bytes = block.size() - 1;
        fuzz::Require(Sexy::WritePrivateProfileStruct(section.c_str(), key.c_str(), block.data(),
                                                      bytes, kFile));
        fuzz::Require(
            Sexy::GetPrivateProfileStruct(section.c_str(), key.c_str(), back.data(), bytes, kFile));
        fuzz::Require(std::equal(block.begin(), block.end() - 1, back.begin()));
    }
    return 0;
}
