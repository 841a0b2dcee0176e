// CPlenwickDlg: the overlay window. It owns the settings, the guide list,
// the fonts and the menus and takes every message; the work behind each
// operation lives in the folder of its concern (frame/, render/,
// commands/, settings/) and takes its inputs explicitly. The features
// beyond the window itself are parts of their own (presets, fit, lock,
// show/hide, scale following, the settings kept on disk, the wheel
// gesture), each reaching the window through the small interface it
// declares. The window system is reached only through its WindowHost.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/fit.h"
#include "app/lock.h"
#include "app/presets.h"
#include "app/scale_follower.h"
#include "app/settings_keeper.h"
#include "app/show_hide.h"
#include "app/wheel_gesture.h"
#include "commands/menu_tables.h"
#include "common/geometry.h"
#include "frame/frame_layout.h"
#include "frame/paint_style.h"
#include "host/draw_surface.h"
#include "host/menu.h"
#include "host/overlay_hosts.h"
#include "host/window_host.h"
#include "settings/extension_settings.h"
#include "settings/grid_settings.h"

// Dialog end results.
inline constexpr int32_t kIdOk = 1;
inline constexpr int32_t kIdCancel = 2;

// The window rectangle as the settings files store it: a side below the
// smallest window (a window manager's doing) is stored as the smallest.
Rect StoredRect(const Rect& window);
// A record read from a file made fit to show: window sides below the
// smallest raised to it, ratios no frame can have derived again.
void RepairStoredRecord(GridSettings& settings);

class CPlenwickDlg : public HostedWindow,
                     private KeptRecord,
                     private PresetWindow,
                     private FitWindow,
                     private LockWindow,
                     private ScaledWindow {
  public:
    explicit CPlenwickDlg(const OverlayHosts& hosts);
    ~CPlenwickDlg() override = default;
    CPlenwickDlg(const CPlenwickDlg&) = delete;
    CPlenwickDlg& operator=(const CPlenwickDlg&) = delete;

    // Lifecycle.
    bool OnInitDialog() override;
    void OnSysCommand(uint32_t id, int64_t lParam) override;
    // Kept under its documented name: everything is drawn in the
    // background-erase step, so a paint message has nothing to do.
    void OnPaint();
    void OnOK();
    void OnCancel();
    // A close request (Alt+F4, the system menu's Close) ends as Cancel does.
    void OnClose() override { OnCancel(); }
    // The session ends: the main file is written now.
    void OnEndSession() override;
    void OnConnectionLost() override;
    // Says once where the desktop offers no keys from every program.
    void TellKeysUnavailable();

    // Settings.
    bool LoadSettings(std::string_view relativeName);
    bool SaveSettings(std::string_view relativeName);
    void ApplyDefaults();
    void ApplyColorScheme(int32_t scheme);

    // Window setup.
    void ApplyWindowSetup();

    // Layout, painting, hover. The layout is that of the window's size as
    // it is now, computed once per size, zero point, border and chrome.
    // UpdateLayout, kept under its documented name, computes it again now;
    // nothing needs to call it.
    void UpdateLayout();
    // The window's picture without its outline, onto any surface.
    bool OnEraseBkgnd(DrawSurface& surface);
    void PaintWindow(PixelCanvas& canvas) override;
    // The picture as a layer for other programs: what the window shows,
    // without the hover mark.
    void PaintExport(PixelCanvas& canvas);
    void OnWindowPlaced(const Rect& window) override;
    void OnScreensChanged() override;
    void OnCapabilitiesChanged(const HostCapabilities& capabilities) override;
    // The sizes of the band, handles, marks, fonts and cursors now.
    const ChromeSizes& Chrome() const { return scale_.Chrome(); }
    void OnShowHide() override;
    void OnHotkey(HotkeyUse use) override;
    std::string OnStartedAgain() override;
    const CMenu* TrayMenu() override;
    void UpdateGridStep();
    void PaintGrid(DrawSurface& surface);
    void PaintGuide(DrawSurface& surface, int32_t kind, int32_t cx, int32_t cy);
    void PaintFrameAndStatus(DrawSurface& surface);
    void OnTimer(uint32_t id) override;
    FrameHandle FindHoverHandle();
    void SetCursorForPoint(Point client);

    // Menus and commands.
    void BuildContextMenu();
    bool OnCmdMsg(uint32_t id);
    // Kept under its documented name: there is no help file.
    void WinHelp(uintptr_t data, uint32_t command);

    // Pointer, wheel and keys.
    void OnLButtonDown(const PointerEvent& event) override;
    void OnMouseMove(const PointerEvent& event) override;
    void OnMouseLeave() override;
    void OnPointerSeen(Point screen) override;
    void OnLButtonUp(const PointerEvent& event) override;
    void OnRButtonUp(const PointerEvent& event) override;
    bool OnMouseWheel(const PointerEvent& event, int16_t zDelta) override;
    bool PreTranslateMessage(const KeyEvent& key);
    bool OnKeyDown(const KeyEvent& event) override { return PreTranslateMessage(event); }
    bool OnCommand(uint32_t id) override { return OnCmdMsg(id); }
    void ResizeByStep(int32_t step);

    // Kept under their documented names; the program reaches what they do
    // through frame/ and the hover code directly.
    std::string RatioText(int32_t index) const;
    static Point AnchoredOrigin(int32_t anchor, const Rect& newRect, const Rect& oldRect);
    static bool IsNear(int32_t x, int32_t y, int32_t cx, int32_t cy);

    // The frame's rectangle in client pixels, as the layout has it now.
    const Rect& frameRect() const { return Layout().frameRect; }

    // Members, in declaration order.
    IconHandle icon = 0;
    bool clickPending = false;
    bool dragging = false;
    bool resizing = false;
    // The window's rectangle on the screen, as the window last set it or
    // the host last reported it; client rectangles are (0, 0, W, H).
    Rect windowRect;
    Rect dragStartRect;
    Point cursorPos;
    Point dragOrigin;
    Font rulerFont;
    Font rulerFontVertical;
    int32_t resizeAnchor = 0;
    int32_t hoverHandle = HandleUnset;
    GridSettings settings;
    CursorHandle moveCursor = 0;
    CursorHandle sizeCursorNwse = 0;
    CursorHandle sizeCursorNesw = 0;
    Colorref transparentKey = 0;
    Colorref darkColor = 0;
    Colorref lightColor = 0;
    Colorref lineColor = 0;
    CMenu popupMenu;
    CMenu gridMenu;
    CMenu linesMenu;
    CMenu widthHeightMenu;
    CMenu ratioLinesMenu;
    CMenu linesVarMenu;
    CMenu gridVarMenu;
    CMenu zeroPointMenu;
    CMenu borderMenu;
    CMenu colorMenu;
    CMenu transparentMenu;
    CMenu helpMenu;
    CMenu presetsMenu;
    CMenu fitMenu;
    CMenu presetsDeleteMenu;
    GuideKindList guideKinds;
    // Settings beyond the original record (plenwick.toml).
    ExtensionSettings extension;

  private:
    // The layout of the window's size now.
    const FrameLayout& Layout() const;
    MenuSet Menus();
    PaintStyle Style() const;
    // The colour of the outline around every drawn pixel, when the
    // extension settings ask for one.
    std::optional<Colorref> OutlineColour() const;
    // Paints the window's picture: onto the canvas, finished, when there is
    // one, else onto the surface; `exported` leaves the hover mark out.
    void PaintAs(DrawSurface& surface, PixelCanvas* canvas, bool exported);
    // Moves and sizes the window through the host and keeps the rectangle;
    // on a screen of another scale the chrome follows.
    void PlaceWindow(const Rect& rect);
    void PlaceWindowTopmost(bool topmost, const Rect& rect);
    // Moves and sizes the window when the size can be shown at all.
    bool ApplyWindowRect(const Rect& rect);
    void ShowPopupMenu(Point screen);
    void RepaintHoverMarks(int32_t gone, int32_t shown);
    // Ends a wheel gesture and a drag where they are; true when a drag
    // ended.
    bool EndDrag();
    // Greys the menu items whose effect the window system cannot show (the
    // opacities without blending, a fit to what it cannot show).
    void GreyWhatCannotShow();
    // The chrome's scale for a window at `window`: the user's fixed scale,
    // else that of the screen it covers most.
    double ScaleFor(const Rect& window) const;
    void FollowScale();
    // Where a stored window opens on the screens as they are now.
    Rect OpeningPlaceOf(int32_t left, int32_t top, int32_t width, int32_t height) const;
    // Once a screen with area comes after a start without one, the stored
    // place is taken as at start.
    void PlaceOnFirstScreen();
    // The largest window the screens can show (as the gesture under way
    // found them).
    Point MaxSize() const;
    void SavePicture();
    // The line colour of the extension file over the scheme's, and the
    // chooser that sets it.
    void ChooseCustomColour();
    // A scheme chosen from the menu, or a preset's, takes the place of a
    // custom line colour.
    void DropCustomLineColour();

    // KeptRecord.
    std::vector<uint8_t> Snapshot() override;
    bool StoreRecord(std::string_view relativeName, std::string* file,
                     std::string* reason) override;
    // PresetWindow.
    bool WriteRecord(const std::string& path, std::string* why) override;
    bool TakeRecord(std::string_view relativeName) override;
    void ListPresets(const std::vector<std::string>& names) override;
    // FitWindow.
    Rect Placed() const override { return windowRect; }
    int32_t Band() const override { return Chrome().band; }
    void EndGestures() override { EndDrag(); }
    std::unique_ptr<PixelCanvas> OwnPicture(uint32_t* keyPixel) override;
    bool TakeFit(const Rect& window) override;
    // LockWindow.
    bool Locked() const override { return extension.locked; }
    void SetLocked(bool locked) override;
    // ScaledWindow.
    void TakeChrome(const ChromeSizes& chrome) override;
    void GrowBand(int32_t grow) override;
    bool Resizing() const override { return resizing; }

    WindowHost& host_;
    UserDialogs& dialogs_;
    DesktopServices& desktop_;
    std::optional<std::string> appDataFolder_;
    HostCapabilities can_;
    // The layout and what it was computed from.
    mutable FrameLayout layout_;
    mutable std::optional<LayoutInputs> layoutFor_;
    // The screens as a gesture found them at its start.
    Screens screens_;
    CursorHandle shownCursor_ = 0;
    // Where the pointer is on the screen, as the last pointer event said;
    // none since it left the window, where the host cannot see it beyond.
    std::optional<Point> pointer_;
    // Started while no screen had any area: the window keeps its stored
    // place until one does.
    bool awaitingScreen_ = false;

    // The parts.
    SettingsKeeper keeper_;
    Presets presets_;
    Fit fit_;
    Lock lock_;
    ShowHide showHide_;
    ScaleFollower scale_;
    WheelGesture wheel_;
};
