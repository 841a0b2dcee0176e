// Presets as the window keeps them: files of the main file's layout in the
// presets folder, listed in the Presets menu.
#include <filesystem>
#include <system_error>

#include "app/plenwick_dlg.h"
#include "commands/menu_builder.h"
#include "frame/resize.h"
#include "host/app_data_folder.h"
#include "host/file_open.h"
#include "settings/presets.h"
#include "settings/settings_store.h"

void CPlenwickDlg::RefreshPresets() {
    const auto folder = AppDataPath(appDataFolder_, kPresetsFolder);
    presetNames_ = folder ? ListPresets(*folder) : std::vector<std::string>{};
    if (presetNames_.size() > static_cast<size_t>(kMaxPresetItems)) {
        presetNames_.resize(kMaxPresetItems);
    }
    BuildPresetsMenu(Menus(), presetsDeleteMenu, presetNames_);
}

void CPlenwickDlg::SavePresetAs() {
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
    if (std::filesystem::exists(PathOfUtf8(path), error) &&
        !dialogs_.AskYesNo("Save Preset",
                           "A preset named \"" + name + "\" exists already. Replace it?")) {
        return;
    }
    std::string why;
    if (!::SaveSettings(path, settings, guideKinds, StoredRect(placed_), &why)) {
        dialogs_.ShowMessage("Plenwick",
                             "The preset was not saved as " + DisplayPath(path) + ": " + why + ".");
        return;
    }
    RefreshPresets();
}

void CPlenwickDlg::ApplyPreset(int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= presetNames_.size()) {
        return;
    }
    const std::string name = presetNames_[static_cast<size_t>(index)];
    // Loaded as a main file is, by its name below the application-data folder.
    if (!LoadSettings(PresetPath(std::string(kPresetsFolder), name))) {
        dialogs_.ShowMessage("Plenwick", "The preset \"" + name +
                                             "\" cannot be read (it is damaged or gone); the "
                                             "settings are as they were.");
        RefreshPresets();
        return;
    }
    // The preset's colour scheme is its line colour, as a scheme chosen
    // from the menu is.
    if (extension.customLineColour) {
        extension.customLineColour.reset();
        SaveExtension();
    }
    BuildContextMenu();
    if (!shown_) {
        shown_ = true;
        host_.ShowWindow(true);
    }
    ApplyWindowSetup();
    // A stored window that has its held ratio comes back as it was stored;
    // another (a main file copied in, an edited one) is fitted to the ratio.
    if (settings.aspectLocked &&
        !FrameHasRatio(frameRect().Width(), frameRect().Height(), settings.aspectRatio)) {
        ResizeByStep(0);
    }
    NoteChanges();
}

void CPlenwickDlg::DeletePreset(int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= presetNames_.size()) {
        return;
    }
    const std::string name = presetNames_[static_cast<size_t>(index)];
    if (const auto folder = AppDataPath(appDataFolder_, kPresetsFolder)) {
        std::error_code error;
        const std::string path = PresetPath(*folder, name);
        if (!std::filesystem::remove(PathOfUtf8(path), error) && error) {
            dialogs_.ShowMessage("Plenwick",
                                 "The preset \"" + name + "\" was not deleted: " + error.message());
        }
    }
    RefreshPresets();
}
