// The extension file, as the window keeps it.
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "app/plenwick_dlg.h"
#include "host/app_data_folder.h"
#include "host/file_open.h"
#include "settings/settings_store.h"

namespace {

// Where a damaged extension file is kept, earlier ones kept too: the first
// free name of `path`.damaged, .damaged.2 to .damaged.9; none when all are
// taken.
std::optional<std::string> FreeDamagedName(const std::string& path) {
    for (int n = 1; n <= 9; ++n) {
        // Appended piece by piece: MinGW's GCC warns falsely on a chain of +.
        std::string name = path;
        name.append(".damaged");
        if (n > 1) {
            name.append(".").append(std::to_string(n));
        }
        std::error_code seen;
        if (std::filesystem::symlink_status(PathOfUtf8(name), seen).type() ==
            std::filesystem::file_type::not_found) {
            return name;
        }
    }
    return std::nullopt;
}

}  // namespace

void CPlenwickDlg::LoadExtension() {
    const auto path = AppDataPath(appDataFolder_, kExtensionSettingsFile);
    if (!path) {
        return;
    }
    std::string error;
    if (!extensionFile_.Load(*path, &error)) {
        // Kept aside for the user, never read again; the defaults apply and
        // the next change writes a sound file. The original settings files
        // are not touched. Where it cannot be moved aside it stays where it
        // is, and nothing is written over it.
        const std::optional<std::string> aside = FreeDamagedName(*path);
        std::error_code moved = std::make_error_code(std::errc::file_exists);
        if (aside) {
            moved.clear();
            std::filesystem::rename(PathOfUtf8(*path), PathOfUtf8(*aside), moved);
        }
        extensionKept_ = !moved;
        const std::string what =
            extensionKept_
                ? "It was kept as " + DisplayPath(*aside) +
                      "; its settings are back to their defaults."
                : "It could not be moved aside (" + moved.message() +
                      "), so it is left as it is and changes to its settings are not saved "
                      "while the overlay runs; they are back to their defaults.";
        dialogs_.ShowMessage("Plenwick", "The file " + DisplayPath(*path) + " cannot be read (" +
                                             error + "). " + what);
        extension = ExtensionSettings{};
        return;
    }
    const std::vector<std::string> notes = ReadExtensionSettings(extensionFile_, extension);
    if (!notes.empty()) {
        std::string names;
        for (const std::string& note : notes) {
            names += (names.empty() ? "" : "; ") + note;
        }
        dialogs_.ShowMessage(
            "Plenwick", "Settings in " + DisplayPath(*path) +
                            " that this version does not understand: " + names +
                            ". They are at their defaults; the file keeps what it says until "
                            "they are changed from the program. The README lists each setting's "
                            "values.");
    }
}

void CPlenwickDlg::SaveExtension() {
    if (!extensionKept_) {
        return;  // a damaged file that could not be moved aside stays untouched
    }
    const auto path = AppDataPath(appDataFolder_, kExtensionSettingsFile);
    if (!path) {
        ReportSaveFailure(std::string(kExtensionSettingsFile),
                          "there is no folder for it (the user's home folder is not known)");
        return;
    }
    WriteExtensionSettings(extension, extensionFile_);
    std::string error;
    std::string notice;
    if (!extensionFile_.Save(*path, &error, &notice)) {
        ReportSaveFailure(*path, error);
    } else if (!notice.empty()) {
        dialogs_.ShowMessage("Plenwick", notice);
    }
}
