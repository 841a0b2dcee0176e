#include "app/plenwick_dlg.h"

#include <cstdio>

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
// The main file is written this long after the last change, so that a crash
// or a power cut loses at most this much.
constexpr uint32_t kSaveDelayMs = 3000;

}  // namespace

CPlenwickDlg::CPlenwickDlg(const OverlayHosts& hosts)
    : host_(hosts.window),
      dialogs_(hosts.dialogs),
      desktop_(hosts.desktop),
      screen_(hosts.screen),
      appDataFolder_(hosts.appDataFolder) {
    host_.Attach(this);
    icon = host_.LoadIcon(kIdrMainFrame);
}

bool CPlenwickDlg::OnInitDialog() {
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
    LoadExtension();
    if (!LoadSettings(kMainSettingsFile) && !LoadSettings(kBackupSettingsFile)) {
        ApplyDefaults();
    }
    BuildContextMenu();
    ApplyWindowSetup();
    SetUpShowHide();
    host_.SetTimer(kHoverTimer, kHoverPeriodMs);
    SaveSettings(kBackupSettingsFile);
    lastSeen_ = lastSaved_ = Snapshot();
    return true;
}

void CPlenwickDlg::OnSysCommand(uint32_t id, int64_t /*lParam*/) {
    if ((id & 0xFFF0u) == kIdmAboutBox) {
        dialogs_.ShowAboutBox();
    }
}

void CPlenwickDlg::OnPaint() {
    // Everything is drawn in the background-erase step.
}

void CPlenwickDlg::OnOK() {
    SaveAtClose();
    host_.EndModal(kIdOk);
}

void CPlenwickDlg::OnCancel() {
    SaveAtClose();
    host_.EndModal(kIdCancel);
}

void CPlenwickDlg::SaveAtClose() {
    std::string file;
    std::string reason;
    if (!StoreSettings(kMainSettingsFile, &file, &reason)) {
        TellStandardError(file, reason);
        // Read before the program ends, or the user never learns of it.
        dialogs_.ShowMessageAndWait("Plenwick: settings not saved",
                                    "Plenwick could not save its settings to\n" +
                                        DisplayPath(file) + "\n(" + reason +
                                        ").\n\nChanges made since the last save are lost.");
    }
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
    std::string file;
    std::string reason;
    if (!StoreSettings(relativeName, &file, &reason)) {
        ReportSaveFailure(file, reason);
        return false;
    }
    return true;
}

bool CPlenwickDlg::StoreSettings(std::string_view relativeName, std::string* file,
                                 std::string* reason) {
    windowRect = placed_;
    const auto path = AppDataPath(appDataFolder_, relativeName);
    if (!path) {
        *file = std::string(relativeName);
        *reason = "there is no folder for it (the user's home folder is not known)";
        return false;
    }
    *file = *path;
    if (!::SaveSettings(*path, settings, guideKinds, StoredRect(windowRect), reason)) {
        return false;
    }
    if (relativeName == kMainSettingsFile) {
        lastSaved_ = Snapshot();
    }
    return true;
}

void CPlenwickDlg::OnEndSession() {
    SaveSettings(kMainSettingsFile);
}

void CPlenwickDlg::OnConnectionLost() {
    // No window can be shown now: a failure goes to standard error only.
    if (Snapshot() == lastSaved_) {
        return;
    }
    std::string file;
    std::string reason;
    if (!StoreSettings(kMainSettingsFile, &file, &reason)) {
        TellStandardError(file, reason);
    }
}

void CPlenwickDlg::TellStandardError(const std::string& file, const std::string& reason) {
    std::fprintf(stderr, "plenwick: the settings were not saved to %s (%s)\n",
                 DisplayPath(file).c_str(), reason.c_str());
}

std::vector<uint8_t> CPlenwickDlg::Snapshot() {
    return SettingsBytes(settings, guideKinds, StoredRect(placed_));
}

void CPlenwickDlg::NoteChanges() {
    std::vector<uint8_t> now = Snapshot();
    if (now != lastSeen_) {
        lastSeen_ = std::move(now);
        host_.SetTimer(kSaveTimer, kSaveDelayMs);  // restarts the wait
    }
}

void CPlenwickDlg::SaveAfterChanges() {
    host_.KillTimer(kSaveTimer);
    if (Snapshot() != lastSaved_) {
        SaveSettings(kMainSettingsFile);
    }
}

void CPlenwickDlg::ReportSaveFailure(const std::string& file, const std::string& reason) {
    TellStandardError(file, reason);
    if (saveFailureShown_) {
        return;
    }
    saveFailureShown_ = true;
    dialogs_.ShowMessage("Plenwick: settings not saved",
                         "Plenwick could not save its settings to\n" + DisplayPath(file) + "\n(" +
                             reason +
                             ").\n\nThe overlay keeps running, but changes made now will be lost "
                             "when it ends.");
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

Point CPlenwickDlg::ScreenToClient(Point screen) {
    return Point{screen.x - placed_.left, screen.y - placed_.top};
}

Point CPlenwickDlg::ClientToScreen(Point client) {
    return Point{client.x + placed_.left, client.y + placed_.top};
}

void CPlenwickDlg::OnWindowPlaced(const Rect& window) {
    screens_ = host_.GetScreens();
    if (awaitingScreen_) {
        // Where a window system puts it without a screen is no place to
        // keep: the stored one holds until a screen comes.
        PlaceOnFirstScreen();
        return;
    }
    placed_ = window;
    FollowScale();
}

void CPlenwickDlg::PlaceWindow(const Rect& rect) {
    placed_ = rect;
    host_.MoveWindow(rect);
    FollowScale();
}

void CPlenwickDlg::PlaceWindowTopmost(bool topmost, const Rect& rect) {
    placed_ = rect;
    host_.SetWindowPos(topmost, rect);
    FollowScale();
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
