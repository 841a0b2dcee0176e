#pragma once

#include <optional>
#include <string>

// The user's per-user configuration folder of this operating system.
std::optional<std::string> UserAppDataFolder();
