// CPlenwickDlg: the overlay window. It owns the settings, the guide list,
// the fonts and the menus and takes every message; the work behind each
// operation lives in the folder of its concern (frame/, render/,
// commands/, settings/) and takes its inputs explicitly. The window system
// is reached only through its WindowHost.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/window_timers.h"
#include "commands/menu_tables.h"
#include "common/geometry.h"
#include "frame/frame_layout.h"
#include "frame/paint_style.h"
#include "host/draw_surface.h"
#include "host/extension_file.h"
#include "host/menu.h"
#include "host/overlay_hosts.h"
#include "host/window_host.h"
#include "settings/extension_settings.h"
#include "settings/grid_settings.h"

// A keyboard message as the window's pre-translation hook sees it.
inline constexpr uint32_t kWmKeyDown = 0x0100;
inline constexpr uint32_t kWmKeyUp = 0x0101;
struct KeyMessage {
    uint32_t message = kWmKeyDown;
    Key key = Key::Other;
    bool control = false;  // Ctrl held with it
    bool shift = false;    // Shift held with it
};

// Command routing: the notification code of a menu command.
inline constexpr int32_t kCnCommand = 0;

// Dialog end results.
inline constexpr int32_t kIdOk = 1;
inline constexpr int32_t kIdCancel = 2;

// The window rectangle as the settings files store it: a side below the
// smallest window (a window manager's doing) is stored as the smallest.
Rect StoredRect(const Rect& window);
// A record read from a file made fit to show: window sides below the
// smallest raised to it, ratios no frame can have derived again.
void RepairStoredRecord(GridSettings& settings);

class CPlenwickDlg : public HostedWindow {
  public:
    explicit CPlenwickDlg(const OverlayHosts& hosts);
    ~CPlenwickDlg() override = default;
    CPlenwickDlg(const CPlenwickDlg&) = delete;
    CPlenwickDlg& operator=(const CPlenwickDlg&) = delete;

    // Lifecycle.
    bool OnInitDialog() override;
    void OnSysCommand(uint32_t id, int64_t lParam) override;
    void OnPaint();
    void OnOK();
    void OnCancel();
    // A close request (Alt+F4, the system menu's Close) ends as Cancel does.
    void OnClose() override { OnCancel(); }
    // The session ends: the main file is written now.
    void OnEndSession() override;
    void OnConnectionLost() override;

    // Settings.
    bool LoadSettings(std::string_view relativeName);
    bool SaveSettings(std::string_view relativeName);
    void ApplyDefaults();
    void ApplyColorScheme(int32_t scheme);

    // Window setup.
    void ApplyWindowSetup();

    // Layout, painting, hover.
    void UpdateLayout();
    // The window's picture without its outline, onto any surface.
    bool OnEraseBkgnd(DrawSurface& surface);
    void PaintWindow(PixelCanvas& canvas) override;
    // The picture as a layer for other programs: what the window shows,
    // without the hover mark.
    void PaintExport(PixelCanvas& canvas);
    // The colour of the outline around every drawn pixel, when the
    // extension settings ask for one.
    std::optional<Colorref> OutlineColour() const;
    void OnWindowPlaced(const Rect& window) override;
    void OnScreensChanged() override;
    // The sizes of the band, handles, marks, fonts and cursors now.
    const ChromeSizes& Chrome() const { return chrome_; }
    void OnShowHide() override;
    void OnHotkey(HotkeyUse use) override;
    std::string OnStartedAgain() override;
    // Locks the overlay (every click and wheel turn passes through it, no
    // handle is marked), or unlocks it; kept in the extension file.
    void ToggleLock();
    // Fits the frame's guides to what is beneath them, once a menu the
    // command came from is off the screen.
    void FitTo(FitTarget target);
    const CMenu* TrayMenu() override;
    void UpdateGridStep();
    void PaintGrid(DrawSurface& surface);
    void PaintGuide(DrawSurface& surface, int32_t kind, int32_t cx, int32_t cy);
    void PaintFrameAndStatus(DrawSurface& surface);
    std::string RatioText(int32_t index) const;
    void OnTimer(uint32_t id) override;
    FrameHandle FindHoverHandle();
    static bool IsNear(int32_t x, int32_t y, int32_t cx, int32_t cy);
    void SetCursorForPoint(Point client);

    // Menus and commands.
    void BuildContextMenu();
    bool OnCmdMsg(uint32_t id, int32_t code, void* extra, void* handlerInfo);
    void WinHelp(uintptr_t data, uint32_t command);

    // Pointer, wheel and keys.
    void OnLButtonDown(const PointerEvent& event) override;
    void OnMouseMove(const PointerEvent& event) override;
    void OnLButtonUp(const PointerEvent& event) override;
    void OnRButtonUp(const PointerEvent& event) override;
    bool OnMouseWheel(const PointerEvent& event, int16_t zDelta) override;
    bool PreTranslateMessage(const KeyMessage& message);
    bool OnKeyDown(const KeyEvent& event) override {
        return PreTranslateMessage(KeyMessage{kWmKeyDown, event.key, event.control, event.shift});
    }
    bool OnCommand(uint32_t id) override { return OnCmdMsg(id, kCnCommand, nullptr, nullptr); }
    void ResizeByStep(int32_t step);
    static Point AnchoredOrigin(int32_t anchor, const Rect& newRect, const Rect& oldRect);

    // Between screen and client coordinates of the borderless window.
    Point ScreenToClient(Point screen);
    Point ClientToScreen(Point client);

    // The frame's rectangles as the last UpdateLayout left them.
    const Rect& frameRect() const { return layout_.frameRect; }
    const Rect& outlineRect() const { return layout_.outlineRect; }
    const Rect& zeroMarkRect() const { return layout_.zeroMarkRect; }
    const Rect& handleTopLeft() const { return layout_.handleTopLeft; }
    const Rect& handleTopRight() const { return layout_.handleTopRight; }
    const Rect& handleBottomLeft() const { return layout_.handleBottomLeft; }
    const Rect& handleBottomRight() const { return layout_.handleBottomRight; }
    const Rect& handleTop() const { return layout_.handleTop; }
    const Rect& handleBottom() const { return layout_.handleBottom; }
    const Rect& handleLeft() const { return layout_.handleLeft; }
    const Rect& handleRight() const { return layout_.handleRight; }

    // Members, in declaration order.
    IconHandle icon = 0;
    bool clickPending = false;
    bool dragging = false;
    bool resizing = false;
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
    // The layout, menus and paint style as the explicit state of the code
    // behind the operations.
    const FrameLayout& Layout() const { return layout_; }
    void SetLayout(const FrameLayout& layout) { layout_ = layout; }
    MenuSet Menus();
    PaintStyle Style() const;
    // Paints the window's picture: onto the canvas, finished, when there is
    // one, else onto the surface; `exported` leaves the hover mark out and
    // lays the frame out from the size alone.
    void PaintAs(DrawSurface& surface, PixelCanvas* canvas, bool exported);
    // Moves and sizes the window through the host and keeps the rectangle;
    // on a screen of another scale the chrome follows.
    void PlaceWindow(const Rect& rect);
    void PlaceWindowTopmost(bool topmost, const Rect& rect);
    void ShowPopupMenu(Point screen);
    // Carries the lock to the window: click-through, marks, the menu's check.
    void ApplyLock();
    // Fit: the frame's screen rectangle, and the fit itself.
    Rect FrameOnScreen() const;
    void FitNow();
    void FitPicture(Point centre);
    // Lays the guides on `guides` (screen pixels) and holds their
    // proportion; `what` names it in a note.
    void FitGuides(const Rect& guides, const char* what);
    // Grabs a system-wide key the extension file names; one that cannot be
    // had is reported once, with the key's name in the file. True when held.
    bool GrabKey(HotkeyUse use, const std::string& text, const char* what, const char* name);
    // While locked: that the overlay is locked and how to unlock it, as a
    // sentence to add to a message ("" while unlocked).
    std::string LockedNote() const;
    // Says once per session that the overlay is locked with no key that can
    // unlock it from every program, and how to unlock it.
    void ShowLockedNote();
    // Lets the pointer go after a wheel gesture.
    void EndWheelGesture();
    // Ends a wheel gesture and a drag where they are; true when a drag
    // ended.
    bool EndGestures();
    // Greys the menu items whose effect the window system cannot show (the
    // opacities without blending).
    void GreyWhatCannotShow();
    // The chrome's scale for a window at `window`: the user's fixed scale,
    // else that of the screen it covers most.
    double ScaleFor(const Rect& window) const;
    // Takes the chrome's sizes, fonts and cursors.
    void SetChrome(const ChromeSizes& chrome);
    // Takes the scale of the screen the window is on now (as screens_ has
    // the screens), keeping the frame's place and size on the screen: the
    // window grows or shrinks by the band. Not during a corner drag, which
    // takes it when it ends.
    void FollowScale();
    // The extension file beside the original settings: read at start (a
    // damaged one is reported once, kept aside and replaced by defaults),
    // written whole when one of its settings changes.
    void LoadExtension();
    void SaveExtension();
    // Asks where and writes what the overlay shows as a PNG.
    void SavePicture();
    // The line colour of the extension file over the scheme's, and the
    // chooser that sets it.
    void ApplyCustomLineColour();
    void ChooseCustomColour();
    void RepaintHoverMarks(int32_t gone, int32_t shown);
    // Presets: the list as the Presets menu shows it, read afresh from the
    // folder; saving the settings under a name; applying one whole, window
    // place and size included; deleting one.
    void RefreshPresets();
    void SavePresetAs();
    void ApplyPreset(int32_t index);
    void DeletePreset(int32_t index);
    // The tray icon and the show/hide key, set up once at start; a key that
    // cannot be had is reported once.
    void SetUpShowHide();
    // Where a stored window opens on the screens as they are now.
    Rect OpeningPlaceOf(int32_t left, int32_t top, int32_t width, int32_t height) const;
    // Once a screen with area comes after a start without one, the stored
    // place is taken as at start.
    void PlaceOnFirstScreen();
    // Moves and sizes the window when the size can be shown at all.
    bool ApplyWindowRect(const Rect& rect);
    // The largest window the screens can show (as the gesture under way
    // found them).
    Point MaxSize();
    // What the main file would hold now.
    std::vector<uint8_t> Snapshot();
    // Starts the wait before the main file is written when the state has
    // changed since the last look; writes it when the wait is over.
    void NoteChanges();
    void SaveAfterChanges();
    // The main file written at Close: a failure is shown, and read, before
    // the program ends.
    void SaveAtClose();
    // SaveSettings without telling the user: the full path and why it failed.
    bool StoreSettings(std::string_view relativeName, std::string* file, std::string* reason);
    // Writes a failed save to standard error, as every one is.
    static void TellStandardError(const std::string& file, const std::string& reason);
    // Tells the user, once per session, that the settings were not saved.
    void ReportSaveFailure(const std::string& file, const std::string& reason);

    FrameLayout layout_;
    ChromeSizes chrome_;
    bool followingScale_ = false;
    // A wheel gesture holds the pointer; it turned the wheel here.
    bool wheelGesture_ = false;
    Point wheelPoint_;
    WindowHost& host_;
    UserDialogs& dialogs_;
    DesktopServices& desktop_;
    ScreenReader& screen_;
    std::optional<FitTarget> pendingFit_;
    std::optional<std::string> appDataFolder_;
    // The window's screen rectangle as the core last set it, or as the host
    // last reported it.
    Rect placed_;
    // The screens as a gesture found them at its start.
    Screens screens_;
    CursorHandle shownCursor_ = 0;
    std::vector<uint8_t> lastSeen_;
    std::vector<uint8_t> lastSaved_;
    bool saveFailureShown_ = false;
    ExtensionFile extensionFile_;
    // False when the extension file was damaged and could not be moved
    // aside: it is then never written over.
    bool extensionKept_ = true;
    std::vector<std::string> presetNames_;
    CMenu trayMenu_;
    bool shown_ = true;  // false while the user has the overlay hidden
    bool trayShown_ = false;
    bool lockKeyHeld_ = false;  // the lock key is grabbed
    bool lockNoteShown_ = false;
    // Started while no screen had any area: the window keeps its stored
    // place until one does.
    bool awaitingScreen_ = false;
};
