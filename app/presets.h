// Presets: files of the main file's layout in the presets folder, listed in
// the Presets menu in name order; saving the record under a name, applying
// one whole (window place and size included), deleting one.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/user_dialogs.h"

// What presets need of the window.
class PresetWindow {
  public:
    virtual ~PresetWindow() = default;
    // Writes the record as it is now to `path`; why not on failure.
    virtual bool WriteRecord(const std::string& path, std::string* why) = 0;
    // Takes the record of a file below the application-data folder whole,
    // as the window shows a stored record; false when it cannot be read.
    virtual bool TakeRecord(std::string_view relativeName) = 0;
    // The names as the Presets menus list them.
    virtual void ListPresets(const std::vector<std::string>& names) = 0;
};

class Presets {
  public:
    Presets(PresetWindow& window, UserDialogs& dialogs, std::optional<std::string> appDataFolder)
        : window_(window), dialogs_(dialogs), appDataFolder_(std::move(appDataFolder)) {}

    // Reads the list afresh from the folder and lists it in the menus.
    void Refresh();
    // Asks for a name and saves the record under it.
    void SaveAs();
    // The preset at `index` of the list as last read; nothing outside it.
    void Apply(int32_t index);
    void Delete(int32_t index);

  private:
    std::optional<std::string> NameAt(int32_t index) const;

    PresetWindow& window_;
    UserDialogs& dialogs_;
    std::optional<std::string> appDataFolder_;
    std::vector<std::string> names_;
};
