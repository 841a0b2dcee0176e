// The chrome's scale: the user's fixed scale, or that of the screen the
// window is on. When it changes the frame keeps its place and size on the
// screen, since it is what the user measures; the band around it grows or
// shrinks.
#include "app/plenwick_dlg.h"
#include "frame/screen_scale.h"
#include "resources/resource_ids.h"

double CPlenwickDlg::ScaleFor(const Rect& window) const {
    return ClampScale(extension.displayScale.value_or(ScaleOnScreens(screens_, window)));
}

void CPlenwickDlg::SetChrome(const ChromeSizes& chrome) {
    chrome_ = chrome;
    rulerFont = RulerFont(chrome);
    rulerFontVertical = RulerFontVertical(chrome);
    moveCursor = host_.LoadCursor(kIdcMoveCursor, chrome.cursorSide);
    sizeCursorNwse = host_.LoadCursor(kIdcSizeNwseCursor, chrome.cursorSide);
    sizeCursorNesw = host_.LoadCursor(kIdcSizeNeswCursor, chrome.cursorSide);
    host_.SetBandWidth(chrome.band);
}

void CPlenwickDlg::FollowScale() {
    if (followingScale_ || resizing) {
        return;
    }
    const ChromeSizes next = ChromeAt(ScaleFor(placed_));
    if (next == chrome_) {
        return;
    }
    const int32_t grow = next.band - chrome_.band;
    SetChrome(next);
    if (dragging) {
        // The pointer keeps its place on the frame for the rest of the move.
        dragStartRect = dragStartRect.Inflated(grow);
        dragOrigin = Point{dragOrigin.x + grow, dragOrigin.y + grow};
    }
    followingScale_ = true;
    PlaceWindow(placed_.Inflated(grow));
    followingScale_ = false;
    UpdateLayout();
    host_.RedrawWindow();
}

void CPlenwickDlg::OnScreensChanged() {
    screens_ = host_.GetScreens();
    if (awaitingScreen_) {
        PlaceOnFirstScreen();
        return;
    }
    FollowScale();
}
