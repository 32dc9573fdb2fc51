#pragma once
// The framework's own values, kept where Windows would keep them in the registry.
#include <cstdint>
#include <string>

namespace Sexy {

// The framework's own values ("ScreenMode", "Is3D", ...), kept per product in
// $XDG_CONFIG_HOME/<product>/registry.ini (~/.config when XDG_CONFIG_HOME is
// unset), where Windows would keep them in the registry.
std::string RegistryFile(const std::string& product);
bool RegistryWriteDword(const std::string& product, const std::string& name, uint32_t value);
bool RegistryReadDword(const std::string& product, const std::string& name, uint32_t& value);

}  // namespace Sexy
