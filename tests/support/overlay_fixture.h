// The overlay on the headless host with its own application-data folder.
#pragma once

#include <memory>
#include <string>

#include "app/plenwick_dlg.h"
#include "platform/headless/headless_host.h"
#include "settings/settings_store.h"
#include "settings/value_tables.h"
#include "support/temp_folder.h"

class Overlay {
  public:
    Overlay() { host.SetAppDataFolder(appData.Path()); }

    // Constructs the window and runs its initialisation.
    CPlenwickDlg& Start() {
        dlg = std::make_unique<CPlenwickDlg>(host.Hosts());
        host.RunModal(*dlg);
        return *dlg;
    }
    std::string MainPath() const { return appData.Path() + std::string(kMainSettingsFile); }
    std::string BackupPath() const { return appData.Path() + std::string(kBackupSettingsFile); }
    std::string SettingsFolder() const { return appData.Path() + std::string(kSettingsFolder); }

    // Writes a settings file holding the record, the list and the rectangle.
    void Store(const std::string& path, const GridSettings& s, const GuideKindList& kinds,
               Rect window) {
        std::filesystem::create_directories(SettingsFolder());
        ASSERT_TRUE_OR_THROW(::SaveSettings(path, s, kinds, window));
    }

    // Client point to screen, for the cursor.
    Point ToScreen(Point client) {
        const Rect w = host.GetWindowRect();
        return Point{client.x + w.left, client.y + w.top};
    }

    TempFolder appData;
    HeadlessHost host;
    std::unique_ptr<CPlenwickDlg> dlg;

  private:
    static void ASSERT_TRUE_OR_THROW(bool ok) {
        if (!ok) {
            throw std::runtime_error("could not write a settings file");
        }
    }
};

// The window rectangle a settings file holds; empty when it cannot be read.
inline Rect StoredWindow(const std::string& path) {
    GridSettings s;
    GuideKindList kinds;
    if (!LoadSettings(path, s, kinds)) {
        return Rect{};
    }
    return Rect{s.windowLeft, s.windowTop, s.windowLeft + s.windowWidth,
                s.windowTop + s.windowHeight};
}

// The default record on a 1920 x 1080 screen.
inline GridSettings DefaultRecord() {
    GridSettings s;
    ApplyDefaults(s, Rect{0, 0, 1920, 1080});
    return s;
}
