// The extension file, as the window keeps it.
#include <filesystem>
#include <system_error>

#include "app/plenwick_dlg.h"
#include "host/file_open.h"
#include "settings/settings_store.h"

void CPlenwickDlg::LoadExtension() {
    const auto path = AppDataPath(host_.AppDataFolder(), kExtensionSettingsFile);
    if (!path) {
        return;
    }
    std::string error;
    if (!extensionFile_.Load(*path, &error)) {
        // Kept aside for the user, never read again; the defaults apply and
        // the next change writes a sound file. The original settings files
        // are not touched.
        const std::string aside = *path + ".damaged";
        std::error_code ignored;
        std::filesystem::rename(PathOfUtf8(*path), PathOfUtf8(aside), ignored);
        host_.ShowMessage("Plenwick", "The file " + *path + " cannot be read (" + error +
                                          "). It was kept as " + aside +
                                          "; its settings are back to their defaults.");
        extension = ExtensionSettings{};
        return;
    }
    ReadExtensionSettings(extensionFile_, extension);
}

void CPlenwickDlg::SaveExtension() {
    const auto path = AppDataPath(host_.AppDataFolder(), kExtensionSettingsFile);
    if (!path) {
        ReportSaveFailure(std::string(kExtensionSettingsFile),
                          "there is no folder for it (the user's home folder is not known)");
        return;
    }
    WriteExtensionSettings(extension, extensionFile_);
    std::string error;
    if (!extensionFile_.Save(*path, &error)) {
        ReportSaveFailure(*path, error);
    }
}
