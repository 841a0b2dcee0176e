// A folder of the fuzzer's own under the temporary folder, made once and
// removed when the process ends.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

inline const std::string& FuzzFolder() {
    // Kept for the whole process (the exit handler runs after static
    // objects are gone).
    static const std::string* folder = [] {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "plenwick-fuzz-XXXXXX").string();
        const char* made = ::mkdtemp(pattern.data());
        if (made == nullptr) {
            std::abort();  // nowhere of its own to write
        }
        auto* path = new std::string(made);
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(FuzzFolder(), ignored);
        });
        return path;
    }();
    return *folder;
}

// Empties the folder between inputs.
inline void ClearFuzzFolder() {
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(FuzzFolder(), ignored)) {
        std::filesystem::remove_all(entry.path(), ignored);
    }
}
