/*
 * Makes the uniquely named folder behind TempFolder and moves whole files between disk and memory
 * for the tests. The text functions go through the byte functions, so line endings and zero bytes
 * pass unchanged.
 */
#include "support/temp_folder.h"

#include <iterator>
#include <random>
#include <stdexcept>

// Replaces the trailing XXXXXX with random letters until a new folder can be
// made, on every platform.
std::string TempFolder::MakeTemp(std::string pattern) {
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device seed;
    std::mt19937 random(seed());
    // Both bounds are inclusive: 36 characters and the closing zero make a sizeof of 37, so the
    // last index is 35.
    std::uniform_int_distribution<size_t> pick(0, sizeof kLetters - 2);
    const size_t at = pattern.size() - 6;
    for (int attempt = 0; attempt < 100; ++attempt) {
        for (size_t i = at; i < pattern.size(); ++i) {
            pattern[i] = kLetters[pick(random)];
        }
        std::error_code error;
        // Returns false for a folder that already exists, so a name in use leads to another
        // attempt instead of being shared.
        if (std::filesystem::create_directory(pattern, error)) {
            return pattern;
        }
    }
    throw std::runtime_error("cannot make a temporary folder");
}

std::vector<uint8_t> ReadBytes(const std::string& path) {
    // A file that cannot be opened reads as an empty vector.
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

std::string ReadText(const std::string& path) {
    const std::vector<uint8_t> bytes = ReadBytes(path);
    return std::string(bytes.begin(), bytes.end());
}

void WriteText(const std::string& path, const std::string& text) {
    WriteBytes(path, std::vector<uint8_t>(text.begin(), text.end()));
}
