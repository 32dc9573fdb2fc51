#pragma once
// Temporary folders and files of the tests, and the built game's data.
#include <cstddef>
#include <string>

// A new empty folder under the system's temporary folder.
std::string MakeTempFolder();

// Writes text to a file of the current folder (folders are created).
void WriteTextFile(const std::string& path, const std::string& text);
std::string ReadTextFile(const std::string& path);

// How often part stands in text (a log read back, say), overlaps counted.
size_t CountOf(const std::string& text, const std::string& part);

// The folder of the built game (executable and data), for tests that use
// the shipped data.
std::string GameFolder();

// Copies the built game's data into the current folder, without the program
// and the files a run writes.
void CopyGameData();
