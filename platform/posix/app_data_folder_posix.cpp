#include <cstdlib>
#include <string>

#include "host/app_data_folder.h"

// XDG's counterpart of the roaming folder: $XDG_CONFIG_HOME when it is set to
// an absolute path, else $HOME/.config.
std::optional<std::string> UserAppDataFolder() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (config != nullptr && config[0] == '/') {
        return std::string(config);
    }
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/') {
        return std::string(home) + "/.config";
    }
    return std::nullopt;
}

std::string DisplayPath(const std::string& path) {
    return path;
}
