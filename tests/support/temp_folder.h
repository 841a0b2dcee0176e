// A fresh folder under the system's temporary folder, removed afterwards.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// Owns the folder on disk for the object's lifetime, so it must outlive whatever still uses files
// inside it.
class TempFolder {
  public:
    TempFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "plenwick-test-XXXXXX").string();
        path_ = MakeTemp(pattern);
    }
    ~TempFolder() {
        // With an error code remove_all does not throw on a file system error, which would end the
        // program if it left a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    // A copy would delete the same folder a second time, while the other object still used it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return path_; }
    std::string operator/(const std::string& relative) const { return path_ + "/" + relative; }

  private:
    static std::string MakeTemp(std::string pattern);
    std::string path_;
};

// Gives an empty vector when the file cannot be opened.
std::vector<uint8_t> ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes);
// The same, as text.
std::string ReadText(const std::string& path);
void WriteText(const std::string& path, const std::string& text);
