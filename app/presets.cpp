/*
 * Turns a position in the list of preset names into a file to apply or delete, and saves the
 * window's record under a name the user types. Refresh fills the list and hands the window the
 * same one, so it must run before Apply or Delete can find a name. A successful save, a delete and
 * a failed apply each read the folder again. The window itself writes and reads the records.
 */
#include "app/presets.h"

#include <filesystem>
#include <system_error>

#include "commands/menu_tables.h"
#include "host/app_data_folder.h"
#include "host/file_open.h"
#include "settings/presets.h"
#include "settings/settings_store.h"

void Presets::Refresh() {
    const auto folder = AppDataPath(appDataFolder_, kPresetsFolder);
    names_ = folder ? ListPresets(*folder) : std::vector<std::string>{};
    // Cut before the window gets the list, so that its positions and those NameAt looks up agree;
    // names past the limit cannot be applied or deleted from here.
    if (names_.size() > static_cast<size_t>(kMaxPresetItems)) {
        names_.resize(kMaxPresetItems);
    }
    window_.ListPresets(names_);
}

std::optional<std::string> Presets::NameAt(int32_t index) const {
    if (index < 0 || static_cast<size_t>(index) >= names_.size()) {
        return std::nullopt;
    }
    return names_[static_cast<size_t>(index)];
}

void Presets::SaveAs() {
    const auto answer = dialogs_.AskText("Save Preset", "Name of the preset:");
    if (!answer) {
        return;
    }
    const std::string name = TrimPresetName(*answer);
    if (const auto problem = PresetNameProblem(name)) {
        dialogs_.ShowMessage("Plenwick", "The preset was not saved: " + *problem + ".");
        return;
    }
    const auto folder = AppDataPath(appDataFolder_, kPresetsFolder);
    if (!folder) {
        dialogs_.ShowMessage("Plenwick",
                             "The preset was not saved: there is no folder for it (the "
                             "user's home folder is not known).");
        return;
    }
    std::error_code error;
    std::filesystem::create_directories(PathOfUtf8(*folder), error);
    const std::string path = PresetPath(*folder, name);
    // On an error exists() returns false, so no question is asked and the write itself reports
    // what is wrong.
    if (std::filesystem::exists(PathOfUtf8(path), error) &&
        !dialogs_.AskYesNo("Save Preset",
                           "A preset named \"" + name + "\" exists already. Replace it?")) {
        return;
    }
    std::string why;
    if (!window_.WriteRecord(path, &why)) {
        dialogs_.ShowMessage("Plenwick",
                             "The preset was not saved as " + DisplayPath(path) + ": " + why + ".");
        return;
    }
    Refresh();
}

void Presets::Apply(int32_t index) {
    const auto name = NameAt(index);
    if (!name) {
        return;
    }
    // Loaded as a main file is, by its name below the application-data folder.
    if (!window_.TakeRecord(PresetPath(std::string(kPresetsFolder), *name))) {
        dialogs_.ShowMessage("Plenwick", "The preset \"" + *name +
                                             "\" cannot be read (it is damaged or gone); the "
                                             "settings are as they were.");
        Refresh();
    }
}

void Presets::Delete(int32_t index) {
    const auto name = NameAt(index);
    if (!name) {
        return;
    }
    if (const auto folder = AppDataPath(appDataFolder_, kPresetsFolder)) {
        std::error_code error;
        const std::string path = PresetPath(*folder, *name);
        // remove() also returns false, with no error set, when the file is already gone; that
        // passes silently and Refresh drops the name.
        if (!std::filesystem::remove(PathOfUtf8(path), error) && error) {
            dialogs_.ShowMessage(
                "Plenwick", "The preset \"" + *name + "\" was not deleted: " + error.message());
        }
    }
    Refresh();
}
