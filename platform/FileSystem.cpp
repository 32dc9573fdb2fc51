// Windows-style paths resolved on disk without regard to case, and whole-file reads and writes.
#include "platform/FileSystem.h"

#include <dirent.h>
#include <fnmatch.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

namespace Sexy {

namespace {

// Turns game paths into disk paths and does the file work on them. ResolvePath tries the path as
// written and then walks it component by component, looking for each missing name case-blind in
// its folder. Reading, stamping, listing, replacing and changing the folder all go through it.
// Relative paths start at the current folder, so SetCurrentFolder changes what later calls find.
std::vector<std::string> SplitComponents(const std::string& path) {
    std::vector<std::string> parts;
    std::string part;
    for (char c : path) {
        if (c == '\\' || c == '/') {
            if (!part.empty()) parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    if (!part.empty()) parts.push_back(part);
    return parts;
}

bool Exists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

// The entry of folder whose name equals name without regard to case.
bool FindEntryCaseBlind(const std::string& folder, const std::string& name, std::string& found) {
    // An empty folder is the start of a relative path, hence the current folder.
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir) return false;
    bool ok = false;
    while (dirent* entry = ::readdir(dir)) {
        // readdir promises no order, so among names that differ only in case the file system
        // decides which is found.
        if (::strcasecmp(entry->d_name, name.c_str()) == 0) {
            found = entry->d_name;
            ok = true;
            break;
        }
    }
    ::closedir(dir);
    return ok;
}

std::string Join(const std::string& folder, const std::string& name) {
    if (folder.empty()) return name;
    // The root already ends in its separator; the general case would give two.
    if (folder == "/") return "/" + name;
    return folder + "/" + name;
}

}  // namespace

std::string GetCurrentFolder() {
    char buffer[4096];
    if (!::getcwd(buffer, sizeof buffer)) return ".";
    return buffer;
}

bool SetCurrentFolder(const std::string& folder) {
    return ::chdir(ResolvePath(folder).c_str()) == 0;
}

std::string GetProgramFolder() {
    char buffer[4096];
    ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n <= 0) return GetCurrentFolder();
    // readlink writes no terminating null, so the returned length marks the end of the text.
    std::string exe(buffer, static_cast<size_t>(n));
    size_t slash = exe.find_last_of('/');
    // A slash at index 0 means the program lies in the root: one character is kept, giving "/"
    // rather than an empty path.
    return slash == std::string::npos ? GetCurrentFolder() : exe.substr(0, slash ? slash : 1);
}

std::string ResolvePath(const std::string& gamePath) {
    bool absolute = !gamePath.empty() && (gamePath[0] == '/' || gamePath[0] == '\\');
    std::string direct = gamePath;
    std::replace(direct.begin(), direct.end(), '\\', '/');
    // An exact spelling wins over entries that differ in case, and costs no folder search.
    if (Exists(direct)) return direct;

    std::string path = absolute ? "/" : "";
    bool matching = true;
    for (const std::string& part : SplitComponents(gamePath)) {
        std::string next = Join(path, part);
        if (matching && !Exists(next)) {
            std::string found;
            if (part != "." && part != ".." && FindEntryCaseBlind(path, part, found)) {
                next = Join(path, found);
            } else {
                // From here on the components are added as given. With a folder Data that holds no
                // Save, "data\Save\a.txt" becomes "Data/Save/a.txt".
                matching = false;
            }
        }
        path = next;
    }
    return path.empty() ? "." : path;
}

std::vector<std::string> FindFiles(const std::string& gameMask) {
    std::string mask = gameMask;
    std::replace(mask.begin(), mask.end(), '\\', '/');
    size_t slash = mask.find_last_of('/');
    std::string folder = slash == std::string::npos ? "" : mask.substr(0, slash);
    std::string pattern = slash == std::string::npos ? mask : mask.substr(slash + 1);

    std::vector<std::string> names;
    std::string diskFolder = folder.empty() ? "." : ResolvePath(folder);
    DIR* dir = ::opendir(diskFolder.c_str());
    if (!dir) return names;
    while (dirent* entry = ::readdir(dir)) {
        std::string name = entry->d_name;
        if (name == "." || name == "..") continue;
        if (::fnmatch(pattern.c_str(), name.c_str(), FNM_CASEFOLD) != 0) continue;
        struct stat st;
        // stat follows links, so a link to a regular file is listed, while folders and broken
        // links are left out.
        if (::stat(Join(diskFolder, name).c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
            names.push_back(name);
        }
    }
    ::closedir(dir);
    std::sort(names.begin(), names.end());
    return names;
}

bool ReadWholeFile(const std::string& gamePath, std::string& contents) {
    FILE* in = std::fopen(ResolvePath(gamePath).c_str(), "rb");
    if (!in) return false;
    std::string text;
    char buffer[65536];
    size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, in)) > 0) text.append(buffer, got);
    // A read that breaks off half way is a failed read, not a shorter file.
    bool ok = !std::ferror(in);
    std::fclose(in);
    // The caller's string changes only after a complete read; a failed one leaves it as it was.
    if (ok) contents.swap(text);
    return ok;
}

bool PathExists(const std::string& gamePath) {
    struct stat st;
    // ResolvePath tests with stat, which misses a broken link, but its folder search can still
    // find the name; lstat then sees the link itself.
    return ::lstat(ResolvePath(gamePath).c_str(), &st) == 0;
}

FileStamp StampOf(const std::string& gamePath) {
    FileStamp stamp;
    struct stat st;
    // A file that cannot be examined keeps the default stamp, so two stamps of a missing file
    // compare equal.
    if (::stat(ResolvePath(gamePath).c_str(), &st) != 0) return stamp;
    stamp.exists = true;
    stamp.size = static_cast<long long>(st.st_size);
    stamp.modifiedNs =
        static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
    return stamp;
}

bool ReplaceFileAtomically(const std::string& gamePath, const std::string& contents) {
    std::string target = ResolvePath(gamePath);
    // Kept in the target's folder, because rename does not work across file systems.
    std::string temporary = target + ".new";
    FILE* out = std::fopen(temporary.c_str(), "wb");
    if (!out) return false;
    bool ok = std::fwrite(contents.data(), 1, contents.size(), out) == contents.size();
    // The order matters: fflush hands the buffered text to the system, fsync sends it to the disk,
    // and the rename comes after both. With ok as the last operand each call still runs after an
    // earlier failure, so the file is closed in any case.
    ok = std::fflush(out) == 0 && ok;
    ok = ::fsync(::fileno(out)) == 0 && ok;
    ok = std::fclose(out) == 0 && ok;
    if (!ok || std::rename(temporary.c_str(), target.c_str()) != 0) {
        // The target still has its old contents here; the unfinished copy is what goes.
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

}  // namespace Sexy
