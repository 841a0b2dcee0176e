#pragma once

#include <optional>
#include <string>

// The user's per-user configuration folder of this operating system.
std::optional<std::string> UserAppDataFolder();

// A path as this system's own programs show one to the user (one kind of
// separator throughout).
std::string DisplayPath(const std::string& path);
