// Reads arbitrary Internet shortcuts (".url" files, as the credits' web
// button opens "site.url") the way the shell would open them, without ever
// starting the opener. The first byte puts the shortcut in the game folder or
// in a subfolder; the rest is the file. The address handed on must never
// read as an option, and a relative one must become an absolute path.
#include <spawn.h>

#include <string>

#include "platform/Shell.h"
#include "tests/fuzz/FuzzSupport.h"

// Nothing in this program may start a process: an attempt stops it.
extern "C" int posix_spawnp(pid_t*, const char*, const posix_spawn_file_actions_t*,
                            const posix_spawnattr_t*, char* const[], char* const[]) {
    __builtin_trap();
}

extern "C" int posix_spawn(pid_t*, const char*, const posix_spawn_file_actions_t*,
                           const posix_spawnattr_t*, char* const[], char* const[]) {
    __builtin_trap();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::EnterScratchFolder();
    if (size == 0) return 0;
    const bool inSubfolder = data[0] & 1;
    const std::string onDisk = inSubfolder ? "Help/Site.url" : "site.url";
    const std::string gamePath = inSubfolder ? "help\\SITE.URL" : "site.url";
    fuzz::WriteInputFile(onDisk, data + 1, size - 1);

    std::string address = Sexy::ReadInternetShortcut(gamePath);
    std::string target = Sexy::ShellOpenTarget(gamePath);
    fuzz::Require(address.size() < 2048);
    fuzz::Require(target.empty() || target[0] != '-');
    if (!target.empty() && address.find("://") == std::string::npos) {
        fuzz::Require(target[0] == '/');
    }
    std::remove(onDisk.c_str());
    return 0;
}
