#pragma once
// Windows-style initialisation files.
#include <cstddef>
#include <string>

namespace Sexy {

// Windows-style initialisation files ("[Section]" lines and "key=value"
// lines). Section and key names match without regard to case; blanks around
// a value are not part of it. Files are read through a parsed cache that is
// checked against the file's modification time and size at every call, and
// every write replaces the file atomically. Safe to call from any thread.

// A drawn frame looks many texts up: between these two calls (on the calling
// thread) each file is checked for changes once, at its first lookup.
void BeginFrameFileChecks();
void EndFrameFileChecks();

// Copies the value (or the default when the key is missing) into out, at most
// size - 1 characters and a terminator; returns the length of the text copied
// (up to its first NUL byte). A missing file or section reads as missing keys.
size_t GetPrivateProfileString(const char* section, const char* key, const char* defaultValue,
                               char* out, size_t size, const std::string& file);

// Writes key=value into the section, creating file, section and key as needed.
// False, with the file left as it was, when it exists but cannot be read or
// the new version cannot be written, and (reported) when the write would
// change other values of the file: a section, key or value holding a line
// break, a section name holding "]", a key holding "=" or starting with "[".
bool WritePrivateProfileString(const char* section, const char* key, const char* value,
                               const std::string& file);

// Byte blocks, stored as two upper-case hex digits per byte followed by two
// hex digits of the checksum (sum of the bytes modulo 256). Reading succeeds
// only when the value has exactly 2 * size + 2 digits and the checksum agrees.
bool GetPrivateProfileStruct(const char* section, const char* key, void* block, size_t size,
                             const std::string& file);
bool WritePrivateProfileStruct(const char* section, const char* key, const void* block, size_t size,
                               const std::string& file);

}  // namespace Sexy
