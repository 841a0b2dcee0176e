// Opening a file for reading by its UTF-8 path, provided per operating
// system (Windows paths go through the wide API, so any user name works).
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>

// nullptr when the file cannot be opened or is not a regular file.
std::FILE* OpenFileForReading(const std::string& utf8Path);

// The path object of a UTF-8 path.
inline std::filesystem::path PathOfUtf8(const std::string& utf8Path) {
    return std::filesystem::path(
        std::u8string(reinterpret_cast<const char8_t*>(utf8Path.data()), utf8Path.size()));
}
