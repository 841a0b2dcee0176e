// Window setup: derived values, layering, placement on a screen, the
// chrome's scale, the topmost band, showing and the first paint; and the
// window's place as it changes afterwards.
#include "app/plenwick_dlg.h"
#include "commands/menu_builder.h"
#include "frame/placement.h"
#include "frame/screen_scale.h"
#include "resources/resource_ids.h"
#include "settings/record_look.h"
#include "settings/value_tables.h"

void CPlenwickDlg::ApplyWindowSetup() {
    resizeAnchor = BottomLeft;
    DeriveRatios(settings);
    ApplyColorScheme(settings.colorScheme);
    if (extension.customLineColour) {
        lineColor = *extension.customLineColour;
    }
    host_.SetLayeredAttributes(transparentKey, WindowAlpha(settings.transparency));

    // Where no screen has any area (a monitor asleep or undocked), the stored
    // place is kept and looked at again once a screen comes.
    awaitingScreen_ = !AnyScreenHasArea(screens_);
    // Taken as place and size apart: a stored place far out must not
    // overflow on the way.
    const Rect window = OpeningPlaceOf(settings.windowLeft, settings.windowTop,
                                       settings.windowWidth, settings.windowHeight);
    settings.windowLeft = window.left;
    settings.windowTop = window.top;
    settings.windowWidth = window.Width();
    settings.windowHeight = window.Height();
    MarkOnTop(settings, Menus());
    // The stored window is in screen pixels, its band at the scale of its
    // screen: the chrome takes that scale before the window is placed.
    scale_.Take(ScaleFor(window));
    if (can_.workspaces) {
        host_.SetOnAllWorkspaces(extension.allWorkspaces);
    }
    host_.SetClickThrough(extension.locked);
    PlaceWindowTopmost(settings.onTop, window);
    host_.RedrawWindow();
}

Rect CPlenwickDlg::OpeningPlaceOf(int32_t left, int32_t top, int32_t width, int32_t height) const {
    const double scale = ScaleFor(screens_.primary);
    return OpeningPlace(left, top, width, height, screens_,
                        Point{ScaledSide(600, scale), ScaledSide(480, scale)});
}

void CPlenwickDlg::PlaceOnFirstScreen() {
    if (!AnyScreenHasArea(screens_)) {
        return;
    }
    awaitingScreen_ = false;
    const Rect opening =
        OpeningPlaceOf(windowRect.left, windowRect.top, windowRect.Width(), windowRect.Height());
    scale_.Take(ScaleFor(opening));
    PlaceWindowTopmost(settings.onTop, opening);
    host_.RedrawWindow();
    keeper_.NoteChanges();
}

void CPlenwickDlg::OnWindowPlaced(const Rect& window) {
    screens_ = host_.GetScreens();
    if (awaitingScreen_) {
        // Where a window system puts it without a screen is no place to
        // keep: the stored one holds until a screen comes.
        PlaceOnFirstScreen();
        return;
    }
    windowRect = window;
    FollowScale();
}

void CPlenwickDlg::OnScreensChanged() {
    screens_ = host_.GetScreens();
    if (awaitingScreen_) {
        PlaceOnFirstScreen();
        return;
    }
    FollowScale();
}

void CPlenwickDlg::OnCapabilitiesChanged(const HostCapabilities& capabilities) {
    can_ = capabilities;
    keeper_.SaveSooner(can_.endsWithoutNotice);
}

void CPlenwickDlg::PlaceWindow(const Rect& rect) {
    windowRect = rect;
    host_.MoveWindow(rect);
    FollowScale();
}

void CPlenwickDlg::PlaceWindowTopmost(bool topmost, const Rect& rect) {
    windowRect = rect;
    host_.SetWindowPos(topmost, rect);
    FollowScale();
}

double CPlenwickDlg::ScaleFor(const Rect& window) const {
    return ChromeScaleFor(screens_, window, extension.displayScale);
}

void CPlenwickDlg::FollowScale() {
    scale_.Follow(ScaleFor(windowRect));
}

void CPlenwickDlg::TakeChrome(const ChromeSizes& chrome) {
    rulerFont = RulerFont(chrome);
    rulerFontVertical = RulerFontVertical(chrome);
    moveCursor = host_.LoadCursor(kIdcMoveCursor, chrome.cursorSide);
    sizeCursorNwse = host_.LoadCursor(kIdcSizeNwseCursor, chrome.cursorSide);
    sizeCursorNesw = host_.LoadCursor(kIdcSizeNeswCursor, chrome.cursorSide);
    host_.SetBandWidth(chrome.band);
}

void CPlenwickDlg::GrowBand(int32_t grow) {
    if (dragging) {
        // The pointer keeps its place on the frame for the rest of the move.
        dragStartRect = dragStartRect.Inflated(grow);
        dragOrigin = Point{dragOrigin.x + grow, dragOrigin.y + grow};
    }
    PlaceWindow(windowRect.Inflated(grow));
    host_.RedrawWindow();
}
