#pragma once
// The settings of "config.ini" and the byte blocks of the other profile files.
#include <cstddef>
#include <string>

// The settings file "config.ini" of the current folder, and byte blocks in
// other profile files. Paths are built at every call from the current folder.

// Reads a value into out (room for 255 characters: at most 254 and the
// terminator). True only when at least one character was read.
bool ReadSetting(const char* section, const char* key, char* out);
bool WriteSetting(const char* section, const char* key, const char* value);
// True when the setting exists; the target then holds the value read with
// strtod (narrowed, or truncated toward zero). On false it is untouched.
// A float that reads as nan, an infinity or beyond the float range is
// refused like a missing one, so the caller's default stays.
bool ReadSettingFloat(const char* section, const char* key, float* value);
bool ReadSettingInt(const char* section, const char* key, int* value);
// The float of a value read from a settings file, as ReadSettingFloat takes
// it: strtod's reading, and false with the target untouched for a value that
// is no finite float.
bool ReadFloatText(const char* text, float* value);

// A block of exactly size bytes under the key of the named file in the
// current folder, with its checksum; false when it is missing or damaged.
bool ReadSettingStruct(const char* section, const char* key, void* block, size_t size,
                       const char* fileName);
// Writes log a failure ("Saving [section] key to 'file' ... FAILED").
bool WriteSettingStruct(const char* section, const char* key, const void* block, size_t size,
                        const char* fileName);

// A save file of the current folder that did not read back is copied beside
// it as file name + ".bad" (the newest damaged version), with a log line,
// before a fresh save replaces it. False when there is no such file.
bool KeepDamagedFile(const char* fileName);

// current folder + "\" + file name, as every settings call builds it.
std::string CurrentFolderFile(const char* fileName);
