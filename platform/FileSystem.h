#pragma once
// Files and folders found by their Windows-style paths.
#include <string>
#include <vector>

namespace Sexy {

// Paths as the game writes them ("Graphics\Mission1\brick.png") are found on
// disk the way Windows finds them: "\" separates folders and every component
// matches a file or folder without regard to letter case.

// The current folder as an absolute path without a trailing separator.
std::string GetCurrentFolder();
bool SetCurrentFolder(const std::string& folder);
// The folder that holds the running program.
std::string GetProgramFolder();

// The on-disk path for a game path: separators turned into "/", each
// component matched case-blind against what exists. Components that do not
// exist are kept as given, so the result can name a file about to be created.
std::string ResolvePath(const std::string& gamePath);

// The names (as the disk spells them, sorted) of the files matching a game
// mask such as "Graphics\*.png"; the folder and the mask match case-blind.
std::vector<std::string> FindFiles(const std::string& gameMask);

// Reads a whole file; false when it cannot be read, or not to its end.
bool ReadWholeFile(const std::string& gamePath, std::string& contents);
// Whether anything (a file, a folder, a link, even a broken one) has the name.
bool PathExists(const std::string& gamePath);

// What tells one version of a file from another: whether it is there, its
// size and its modification time.
struct FileStamp {
    bool exists = false;
    long long size = 0;
    long long modifiedNs = 0;

    bool operator==(const FileStamp& other) const {
        return exists == other.exists && size == other.size && modifiedNs == other.modifiedNs;
    }
};
FileStamp StampOf(const std::string& gamePath);

// Replaces a file so that a crash never leaves it half-written: the text goes
// to a new file next to it, which is then renamed over the old one.
bool ReplaceFileAtomically(const std::string& gamePath, const std::string& contents);

}  // namespace Sexy
