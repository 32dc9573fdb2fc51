// Files and shortcuts opened by the desktop's opener.
#include "platform/Shell.h"

#include <spawn.h>
#include <strings.h>
#include <sys/wait.h>

#include <cstring>
#include <thread>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/Profile.h"

// Turns a game path into a target string and hands it to xdg-open in a child process. ShellOpen
// gets the target from ShellOpenTarget, which reads shortcuts through ReadInternetShortcut, and
// passes it on to StartOpener. An empty string means "nothing to open" at each stage, so no
// process is started for it.
extern char** environ;

namespace Sexy {

namespace {

bool EndsWithCaseBlind(const std::string& text, const char* suffix) {
    size_t n = std::strlen(suffix);
    return text.size() >= n && ::strcasecmp(text.c_str() + text.size() - n, suffix) == 0;
}

bool StartOpener(const std::string& target) {
    std::vector<char> program(std::begin("xdg-open"), std::end("xdg-open"));
    std::vector<char> argument(target.begin(), target.end());
    // The spawned program takes C strings, so the terminator is added by hand; the program name
    // above already has one, since std::end of a literal lies past its '\0'.
    argument.push_back('\0');
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    if (::posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) return false;
    // Reap the opener when it ends, without making the game wait for it.
    std::thread([pid] {
        int status = 0;
        ::waitpid(pid, &status, 0);
    }).detach();
    return true;
}

}  // namespace

std::string ReadInternetShortcut(const std::string& gamePath) {
    char url[2048];
    GetPrivateProfileString("InternetShortcut", "URL", "", url, sizeof url, gamePath);
    return url;
}

std::string ShellOpenTarget(const std::string& gamePath) {
    std::string target;
    if (EndsWithCaseBlind(gamePath, ".url")) {
        target = ReadInternetShortcut(gamePath);
        // An address without a scheme names a file beside the shortcut.
        if (!target.empty() && target.find("://") == std::string::npos) {
            std::string path = ResolvePath(gamePath);
            size_t slash = path.find_last_of('/');
            std::string folder =
                slash == std::string::npos ? GetCurrentFolder() : path.substr(0, slash);
            // "/a.url" leaves an empty folder, and the join below still starts with "/". A
            // relative folder "links" is put under the current folder instead.
            if (!folder.empty() && folder[0] != '/') folder = GetCurrentFolder() + "/" + folder;
            target = ResolvePath(folder + "/" + target);
        }
    } else {
        std::string path = ResolvePath(gamePath);
        std::string contents;
        // The read only proves that the file can be opened; its contents are dropped.
        if (ReadWholeFile(path, contents)) target = path;
    }
    if (!target.empty() && target[0] == '-') return "";
    return target;
}

bool ShellOpen(const std::string& gamePath) {
    std::string target = ShellOpenTarget(gamePath);
    return !target.empty() && StartOpener(target);
}

}  // namespace Sexy
