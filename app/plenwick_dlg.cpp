// The window's lifecycle and its record: start-up, Close, the session's
// end, loading and storing the settings files.
#include "app/plenwick_dlg.h"
#include "app/window_timers.h"

#include <algorithm>
#include <cmath>

#include "host/app_data_folder.h"
#include "host/file_replace.h"
#include "resources/resource_ids.h"
#include "resources/string_table.h"
#include "settings/presets.h"
#include "settings/settings_store.h"
#include "settings/value_tables.h"

namespace {

constexpr uint32_t kHoverPeriodMs = 100;

}  // namespace

CPlenwickDlg::CPlenwickDlg(const OverlayHosts& hosts)
    : host_(hosts.window),
      dialogs_(hosts.dialogs),
      desktop_(hosts.desktop),
      appDataFolder_(hosts.appDataFolder),
      keeper_(*this, hosts.window, hosts.dialogs, hosts.appDataFolder),
      presets_(*this, hosts.dialogs, hosts.appDataFolder),
      fit_(*this, hosts.window, hosts.screen, hosts.dialogs),
      lock_(*this, hosts.desktop, hosts.dialogs),
      showHide_(hosts.window, hosts.desktop, hosts.dialogs),
      scale_(*this),
      wheel_(hosts.window) {
    host_.Attach(this);
    icon = host_.LoadIcon(kIdrMainFrame);
}

bool CPlenwickDlg::OnInitDialog() {
    can_ = host_.Capabilities();
    keeper_.SaveSooner(can_.endsWithoutNotice);
    host_.SetBigIcon(icon);
    const std::string about = LoadResourceString(kIdsAboutBox);
    if (!about.empty()) {
        host_.AppendSystemMenuItem(kIdmAboutBox, about);
    }
    // Temporary files of saves that a kill or a power cut cut off.
    for (const std::string_view folder : {kSettingsFolder, kPresetsFolder}) {
        if (const auto path = AppDataPath(appDataFolder_, folder)) {
            RemoveStaleTemporaries(*path);
        }
    }
    screens_ = host_.GetScreens();
    // First: a fixed scale there sizes the first window of a fresh start.
    keeper_.LoadExtension(extension);
    if (!LoadSettings(kMainSettingsFile) && !LoadSettings(kBackupSettingsFile)) {
        ApplyDefaults();
    }
    BuildContextMenu();
    ApplyWindowSetup();
    TellKeysUnavailable();
    showHide_.SetUp(can_.tray, extension.showHideHotkey);
    lock_.SetUp(extension.lockHotkey, extension.showHideHotkey,
                UnlockWays{showHide_.TrayShown(), can_.keysEverywhere});
    host_.SetTimer(kHoverTimer, kHoverPeriodMs);
    SaveSettings(kBackupSettingsFile);
    keeper_.Started();
    return true;
}

void CPlenwickDlg::OnSysCommand(uint32_t id, int64_t /*lParam*/) {
    if ((id & 0xFFF0u) == kIdmAboutBox) {
        dialogs_.ShowAboutBox();
    }
}

void CPlenwickDlg::OnPaint() {}

void CPlenwickDlg::OnOK() {
    keeper_.SaveAtClose();
    host_.EndModal(kIdOk);
}

void CPlenwickDlg::OnCancel() {
    keeper_.SaveAtClose();
    host_.EndModal(kIdCancel);
}

void CPlenwickDlg::OnEndSession() {
    SaveSettings(kMainSettingsFile);
}

void CPlenwickDlg::TellKeysUnavailable() {
    const std::string why = desktop_.HotkeysUnavailable();
    std::string keys;
    for (const auto& [name, key] :
         {std::pair<const char*, const std::string&>{"show_hide", extension.showHideHotkey},
          {"lock", extension.lockHotkey}}) {
        if (!key.empty()) {
            keys += (keys.empty() ? "" : " and ") + std::string(name) + " \"" + key + "\"";
        }
    }
    if (why.empty() || keys.empty()) {
        return;
    }
    dialogs_.ShowMessage("Plenwick", "Plenwick's keys (" + keys +
                                         " in the [hotkeys] table of plenwick.toml) do not work "
                                         "here: " +
                                         why +
                                         ". A locked overlay is unlocked by starting Plenwick "
                                         "again.");
}

void CPlenwickDlg::OnConnectionLost() {
    keeper_.SaveAtConnectionLost();
}

bool CPlenwickDlg::LoadSettings(std::string_view relativeName) {
    clickPending = false;
    dragging = false;
    resizing = false;
    const auto path = AppDataPath(appDataFolder_, relativeName);
    GridSettings loaded;
    GuideKindList kinds;
    if (!path || !::LoadSettings(*path, loaded, kinds)) {
        return false;
    }
    // A record no window could have given (a zero-filled file, a side of
    // no pixels) is a damaged file: it must not reach the backup. A window
    // below the smallest size (one a window manager made smaller) keeps
    // every other setting and is raised to it.
    if (loaded.windowWidth <= 0 || loaded.windowHeight <= 0) {
        return false;
    }
    RepairStoredRecord(loaded);
    settings = std::move(loaded);
    guideKinds = std::move(kinds);
    return true;
}

Rect StoredRect(const Rect& window) {
    return Rect{window.left, window.top, window.left + std::max(window.Width(), kMinWindowSide),
                window.top + std::max(window.Height(), kMinWindowSide)};
}

void RepairStoredRecord(GridSettings& s) {
    s.windowWidth = std::max(s.windowWidth, kMinWindowSide);
    s.windowHeight = std::max(s.windowHeight, kMinWindowSide);
    // Ratios no frame can have (zero, negative, not a number, infinite) are
    // derived again as a first start derives them.
    const auto plausible = [](double r) { return std::isfinite(r) && r > 0.0; };
    if (!plausible(s.customAspect)) {
        s.customAspect = kDefaultCustomAspect;
    }
    if (!plausible(s.ratioValue)) {
        s.ratioValue = RatioForIndex(s.ratioIndex, s);
        if (!plausible(s.ratioValue)) {
            s.ratioValue = RatioForIndex(kDefaultRatioIndex, s);
        }
    }
    // The held ratio is read only while it is held; unheld, zero is what a
    // first start leaves in it.
    if (s.aspectLocked && !plausible(s.aspectRatio)) {
        s.aspectRatio = RatioForIndex(s.aspectIndex, s);
        if (!plausible(s.aspectRatio)) {
            // The stored frame's own proportion, as a free resize leaves it.
            s.aspectRatio = static_cast<double>(s.windowWidth - 2 * kBand) /
                            static_cast<double>(s.windowHeight - 2 * kBand);
        }
    }
}

bool CPlenwickDlg::SaveSettings(std::string_view relativeName) {
    return keeper_.Save(relativeName);
}

bool CPlenwickDlg::StoreRecord(std::string_view relativeName, std::string* file,
                               std::string* reason) {
    const auto path = AppDataPath(appDataFolder_, relativeName);
    if (!path) {
        *file = std::string(relativeName);
        *reason = kNoAppDataFolder;
        return false;
    }
    *file = *path;
    return ::SaveSettings(*path, settings, guideKinds, StoredRect(windowRect), reason);
}

bool CPlenwickDlg::WriteRecord(const std::string& path, std::string* why) {
    return ::SaveSettings(path, settings, guideKinds, StoredRect(windowRect), why);
}

std::vector<uint8_t> CPlenwickDlg::Snapshot() {
    return SettingsBytes(settings, guideKinds, StoredRect(windowRect));
}

void CPlenwickDlg::ApplyDefaults() {
    CreateSettingsFolder(appDataFolder_);
    clickPending = false;
    dragging = false;
    resizing = false;
    ::ApplyDefaults(settings, screens_.primary, ScaleFor(screens_.primary));
}

void CPlenwickDlg::ApplyColorScheme(int32_t scheme) {
    transparentKey = kTransparentKey;
    if (const ColorScheme* colors = FindColorScheme(scheme)) {
        darkColor = colors->darkColor;
        lightColor = colors->lightColor;
        lineColor = colors->lineColor;
    }
}

MenuSet CPlenwickDlg::Menus() {
    // In MenuId order, which is the order the menus are declared in.
    return MenuSet{{&popupMenu, &gridMenu, &linesMenu, &widthHeightMenu, &ratioLinesMenu,
                    &linesVarMenu, &gridVarMenu, &zeroPointMenu, &borderMenu, &colorMenu,
                    &transparentMenu, &helpMenu, &presetsMenu, &fitMenu}};
}

PaintStyle CPlenwickDlg::Style() const {
    return PaintStyle{darkColor, lightColor,        lineColor,
                      rulerFont, rulerFontVertical, extension.spiralsCounterClockwise};
}
