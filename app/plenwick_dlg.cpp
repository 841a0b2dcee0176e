#include "app/plenwick_dlg.h"

#include "resources/resource_ids.h"
#include "resources/string_table.h"
#include "settings/settings_store.h"
#include "settings/value_tables.h"

namespace {

constexpr uint32_t kHoverPeriodMs = 100;

}  // namespace

CPlenwickDlg::CPlenwickDlg(WindowHost& host) : host_(host) {
    host_.Attach(this);
    icon = host_.LoadIcon(kIdrMainFrame);
}

bool CPlenwickDlg::OnInitDialog() {
    host_.SetBigIcon(icon);
    const std::string about = LoadResourceString(kIdsAboutBox);
    if (!about.empty()) {
        host_.AppendSystemMenuItem(kIdmAboutBox, about);
    }
    if (!LoadSettings(kMainSettingsFile) && !LoadSettings(kBackupSettingsFile)) {
        ApplyDefaults();
    }
    BuildContextMenu();
    rulerFont = RulerFont();
    rulerFontVertical = RulerFontVertical();
    moveCursor = host_.LoadCursor(kIdcMoveCursor);
    sizeCursorNwse = host_.LoadCursor(kIdcSizeNwseCursor);
    sizeCursorNesw = host_.LoadCursor(kIdcSizeNeswCursor);
    ApplyWindowSetup();
    host_.SetTimer(kHoverTimer, kHoverPeriodMs);
    SaveSettings(kBackupSettingsFile);
    return true;
}

void CPlenwickDlg::OnSysCommand(uint32_t id, int64_t /*lParam*/) {
    if ((id & 0xFFF0u) == kIdmAboutBox) {
        host_.ShowAboutBox();
    }
}

void CPlenwickDlg::OnPaint() {
    // Everything is drawn in the background-erase step.
}

void CPlenwickDlg::OnOK() {
    SaveSettings(kMainSettingsFile);
    host_.EndModal(kIdOk);
}

void CPlenwickDlg::OnCancel() {
    SaveSettings(kMainSettingsFile);
    host_.EndModal(kIdCancel);
}

bool CPlenwickDlg::LoadSettings(std::string_view relativeName) {
    clickPending = false;
    dragging = false;
    resizing = false;
    const auto path = AppDataPath(host_.AppDataFolder(), relativeName);
    return path && ::LoadSettings(*path, settings, guideKinds);
}

bool CPlenwickDlg::SaveSettings(std::string_view relativeName) {
    windowRect = host_.GetWindowRect();
    const auto path = AppDataPath(host_.AppDataFolder(), relativeName);
    return path && ::SaveSettings(*path, settings, guideKinds, windowRect);
}

void CPlenwickDlg::ApplyDefaults() {
    CreateSettingsFolder(host_.AppDataFolder());
    clickPending = false;
    dragging = false;
    resizing = false;
    ::ApplyDefaults(settings, host_.DesktopRect());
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
    const Rect window = host_.GetWindowRect();
    return Point{screen.x - window.left, screen.y - window.top};
}

Point CPlenwickDlg::ClientToScreen(Point client) {
    const Rect window = host_.GetWindowRect();
    return Point{client.x + window.left, client.y + window.top};
}

FrameLayout CPlenwickDlg::Layout() const {
    return FrameLayout{frameRect,      outlineRect,      zeroMarkRect,      handleTopLeft,
                       handleTopRight, handleBottomLeft, handleBottomRight, handleTop,
                       handleBottom,   handleLeft,       handleRight};
}

void CPlenwickDlg::SetLayout(const FrameLayout& l) {
    frameRect = l.frameRect;
    zeroMarkRect = l.zeroMarkRect;
    outlineRect = l.outlineRect;
    handleTopLeft = l.handleTopLeft;
    handleTopRight = l.handleTopRight;
    handleBottomLeft = l.handleBottomLeft;
    handleBottomRight = l.handleBottomRight;
    handleTop = l.handleTop;
    handleBottom = l.handleBottom;
    handleLeft = l.handleLeft;
    handleRight = l.handleRight;
}

MenuSet CPlenwickDlg::Menus() {
    // In MenuId order, which is the order the menus are declared in.
    return MenuSet{{&popupMenu, &gridMenu, &linesMenu, &widthHeightMenu, &ratioLinesMenu,
                    &linesVarMenu, &gridVarMenu, &zeroPointMenu, &borderMenu, &colorMenu,
                    &transparentMenu, &helpMenu}};
}

PaintStyle CPlenwickDlg::Style() const {
    return PaintStyle{darkColor, lightColor, lineColor, rulerFont, rulerFontVertical};
}
