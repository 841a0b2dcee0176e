// CPlenwickDlg: the overlay window. It owns the settings, the guide list,
// the fonts and the menus, and handles every message; the window system is
// reached only through its WindowHost.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/geometry.h"
#include "frame/frame_layout.h"
#include "platform/host.h"
#include "platform/menu/menu.h"
#include "render/draw_surface.h"
#include "settings/grid_settings.h"

// Dialog end results.
inline constexpr int32_t kIdOk = 1;
inline constexpr int32_t kIdCancel = 2;

class CPlenwickDlg : public HostedWindow {
  public:
    explicit CPlenwickDlg(WindowHost& host);
    ~CPlenwickDlg() override = default;
    CPlenwickDlg(const CPlenwickDlg&) = delete;
    CPlenwickDlg& operator=(const CPlenwickDlg&) = delete;

    // Lifecycle.
    bool OnInitDialog() override;
    void OnSysCommand(uint32_t id, int64_t lParam);
    void OnPaint();
    void OnOK();
    void OnCancel();
    // A close request (Alt+F4, the system menu's Close) ends as Cancel does.
    void OnClose() { OnCancel(); }

    // Settings.
    bool LoadSettings(std::string_view relativeName);
    bool SaveSettings(std::string_view relativeName);
    void ApplyDefaults();
    void ApplyColorScheme(int32_t scheme);

    // Window setup.
    void ApplyWindowSetup();

    // Layout, painting, hover.
    void UpdateLayout();
    bool OnEraseBkgnd(DrawSurface& surface) override;
    void UpdateGridStep();
    void PaintGrid(DrawSurface& surface);
    void PaintGuide(DrawSurface& surface, int32_t kind, int32_t cx, int32_t cy);
    void PaintFrameAndStatus(DrawSurface& surface);
    std::string RatioText(int32_t index) const;
    void OnTimer(uint32_t id) override;
    FrameHandle FindHoverHandle();
    static bool IsNear(int32_t x, int32_t y, int32_t cx, int32_t cy);
    void SetCursorForPoint(Point client);

    // Menus.
    void BuildContextMenu();

    // The pointer position in client coordinates.
    Point ScreenToClient(Point screen);

    // Members, in declaration order.
    IconHandle icon = 0;
    bool clickPending = false;
    bool dragging = false;
    bool resizing = false;
    Rect windowRect;
    Rect frameRect;
    Rect dragStartRect;
    Rect outlineRect;
    Rect zeroMarkRect;
    Rect handleTopLeft;
    Rect handleTopRight;
    Rect handleBottomLeft;
    Rect handleBottomRight;
    Rect handleTop;
    Rect handleBottom;
    Rect handleLeft;
    Rect handleRight;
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
    GuideKindList guideKinds;

  private:
    WindowHost& host_;
};
