// The framework's values in the product's "registry.ini".
#include "platform/Registry.h"

#include <sys/stat.h>

#include <cstdlib>
#include <cstring>

#include "platform/Diagnostics.h"
#include "platform/Profile.h"

namespace Sexy {

namespace {

const char kSection[] = "Registry";

std::string ConfigHome() {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg && *xdg == '/') return xdg;
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : "/tmp") + "/.config";
}

void MakeFolder(const std::string& folder) {
    // For "/a/b" this makes "/a", then "/a/b"; mkdir fails on a folder that exists, and the loop
    // goes on.
    for (size_t pos = 1; pos <= folder.size(); ++pos) {
        if (pos == folder.size() || folder[pos] == '/')
            ::mkdir(folder.substr(0, pos).c_str(), 0755);
    }
}

}  // namespace

std::string RegistryFile(const std::string& product) {
    return ConfigHome() + "/" + product + "/registry.ini";
}

// A value that cannot be saved (a folder in the file's place, a read-only or
// full disk) is told as the game's own failed saves are.
bool RegistryWriteDword(const std::string& product, const std::string& name, uint32_t value) {
    MakeFolder(ConfigHome() + "/" + product);
    std::string file = RegistryFile(product);
    if (WritePrivateProfileString(kSection, name.c_str(), std::to_string(value).c_str(), file)) {
        return true;
    }
    ReportDiagnostic(std::string("Saving [") + kSection + "] " + name + " to '" + file +
                     "' ... FAILED");
    return false;
}

bool RegistryReadDword(const std::string& product, const std::string& name, uint32_t& value) {
    char text[32];
    if (GetPrivateProfileString(kSection, name.c_str(), "", text, sizeof text,
                                RegistryFile(product)) == 0) {
        return false;
    }
    char* end = nullptr;
    unsigned long parsed = std::strtoul(text, &end, 10);
    // Text without a number, or with anything after it such as "12x", fails and leaves value
    // untouched.
    if (end == text || *end != '\0') return false;
    value = static_cast<uint32_t>(parsed);
    return true;
}

}  // namespace Sexy
