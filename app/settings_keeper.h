// The settings kept on disk while the overlay runs: the extension file
// (read at start, a damaged one kept aside; written whole when one of its
// settings changes), the main file written a while after the last change,
// at the session's end and at Close, and a failed save told to the user
// once per session and to standard error every time.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/extension_file.h"
#include "host/user_dialogs.h"
#include "host/window_host.h"
#include "settings/extension_settings.h"

// Why a file below the application-data folder cannot be written when
// there is no such folder.
inline constexpr const char* kNoAppDataFolder =
    "there is no folder for it (the user's home folder is not known)";

// What the keeper needs of the window: the main file's bytes as they would
// be written now, and writing the record to a file below the
// application-data folder (the full path and why it failed on failure).
class KeptRecord {
  public:
    virtual ~KeptRecord() = default;
    virtual std::vector<uint8_t> Snapshot() = 0;
    virtual bool StoreRecord(std::string_view relativeName, std::string* file,
                             std::string* reason) = 0;
};

class SettingsKeeper {
  public:
    SettingsKeeper(KeptRecord& record, WindowHost& host, UserDialogs& dialogs,
                   std::optional<std::string> appDataFolder)
        : record_(record),
          host_(host),
          dialogs_(dialogs),
          appDataFolder_(std::move(appDataFolder)) {}

    // The extension file into `extension`; a damaged one is reported once,
    // kept aside and replaced by the defaults.
    void LoadExtension(ExtensionSettings& extension);
    void SaveExtension(const ExtensionSettings& extension);

    // Writes the record to a file; a failure is reported. Writing the main
    // file marks the record as saved.
    bool Save(std::string_view relativeName);
    // The record as it is now is the one on disk (after start-up).
    void Started();
    // Starts the wait before the main file is written when the record has
    // changed since the last look; writes it when the wait is over.
    void NoteChanges();
    // Changes saved sooner after they stop (the window system may end the
    // program without a chance to save them on the way out).
    void SaveSooner(bool sooner) { sooner_ = sooner; }
    void SaveAfterChanges();
    // The main file at Close: a failure is shown, and read, before the
    // program ends.
    void SaveAtClose();
    // The window system went away: the main file when it differs, a failure
    // told on standard error only.
    void SaveAtConnectionLost();
    // Tells the user, once per session, that a file was not saved.
    void ReportSaveFailure(const std::string& file, const std::string& reason);

  private:
    // Writes the main file without telling the user.
    bool StoreMain(std::string* file, std::string* reason);

    KeptRecord& record_;
    WindowHost& host_;
    UserDialogs& dialogs_;
    std::optional<std::string> appDataFolder_;
    ExtensionFile extensionFile_;
    // False when the extension file was damaged and could not be moved
    // aside: it is then never written over.
    bool extensionKept_ = true;
    std::vector<uint8_t> lastSeen_;
    bool sooner_ = false;
    std::vector<uint8_t> lastSaved_;
    bool failureShown_ = false;
};
