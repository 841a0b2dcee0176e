#include "app/settings_keeper.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "app/window_timers.h"
#include "host/app_data_folder.h"
#include "host/file_open.h"
#include "settings/settings_store.h"

namespace {

// The main file is written this long after the last change, so that a crash
// or a power cut loses at most this much.
constexpr uint32_t kSaveDelayMs = 3000;
// Where the program may end without notice: still after a drag's steps
// stop, but soon.
constexpr uint32_t kSoonSaveDelayMs = 300;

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

// A failed save on standard error, as every one is told.
void TellStandardError(const std::string& file, const std::string& reason) {
    std::fprintf(stderr, "plenwick: the settings were not saved to %s (%s)\n",
                 DisplayPath(file).c_str(), reason.c_str());
}

}  // namespace

void SettingsKeeper::LoadExtension(ExtensionSettings& extension) {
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

void SettingsKeeper::SaveExtension(const ExtensionSettings& extension) {
    if (!extensionKept_) {
        return;  // a damaged file that could not be moved aside stays untouched
    }
    const auto path = AppDataPath(appDataFolder_, kExtensionSettingsFile);
    if (!path) {
        ReportSaveFailure(std::string(kExtensionSettingsFile), kNoAppDataFolder);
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

bool SettingsKeeper::Save(std::string_view relativeName) {
    std::string file;
    std::string reason;
    const bool main = relativeName == kMainSettingsFile;
    if (!(main ? StoreMain(&file, &reason) : record_.StoreRecord(relativeName, &file, &reason))) {
        ReportSaveFailure(file, reason);
        return false;
    }
    return true;
}

bool SettingsKeeper::StoreMain(std::string* file, std::string* reason) {
    if (!record_.StoreRecord(kMainSettingsFile, file, reason)) {
        return false;
    }
    lastSaved_ = record_.Snapshot();
    return true;
}

void SettingsKeeper::Started() {
    lastSeen_ = lastSaved_ = record_.Snapshot();
}

void SettingsKeeper::NoteChanges() {
    std::vector<uint8_t> now = record_.Snapshot();
    if (now != lastSeen_) {
        lastSeen_ = std::move(now);
        host_.SetTimer(kSaveTimer, sooner_ ? kSoonSaveDelayMs : kSaveDelayMs);  // restarts the wait
    }
}

void SettingsKeeper::SaveAfterChanges() {
    host_.KillTimer(kSaveTimer);
    if (record_.Snapshot() != lastSaved_) {
        Save(kMainSettingsFile);
    }
}

void SettingsKeeper::SaveAtClose() {
    std::string file;
    std::string reason;
    if (!StoreMain(&file, &reason)) {
        TellStandardError(file, reason);
        // Read before the program ends, or the user never learns of it.
        dialogs_.ShowMessageAndWait("Plenwick: settings not saved",
                                    "Plenwick could not save its settings to\n" +
                                        DisplayPath(file) + "\n(" + reason +
                                        ").\n\nChanges made since the last save are lost.");
    }
}

void SettingsKeeper::SaveAtConnectionLost() {
    // No window can be shown now: a failure goes to standard error only.
    if (record_.Snapshot() == lastSaved_) {
        return;
    }
    std::string file;
    std::string reason;
    if (!StoreMain(&file, &reason)) {
        TellStandardError(file, reason);
    }
}

void SettingsKeeper::ReportSaveFailure(const std::string& file, const std::string& reason) {
    TellStandardError(file, reason);
    if (failureShown_) {
        return;
    }
    failureShown_ = true;
    dialogs_.ShowMessage("Plenwick: settings not saved",
                         "Plenwick could not save its settings to\n" + DisplayPath(file) + "\n(" +
                             reason +
                             ").\n\nThe overlay keeps running, but changes made now will be lost "
                             "when it ends.");
}
