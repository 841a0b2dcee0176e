// Pointer, wheel and keys: the events carry what the window reads, the
// frame code decides, the window carries the result out.
#include <algorithm>
#include <cstdint>

#include "app/plenwick_dlg.h"
#include "app/window_timers.h"
#include "commands/menu_builder.h"
#include "frame/keys.h"
#include "frame/pointer.h"
#include "frame/resize.h"
#include "frame/screen_scale.h"

namespace {

constexpr uint32_t kClickTimeMs = 200;

}  // namespace

void CPlenwickDlg::ShowPopupMenu(Point screen) {
    presets_.Refresh();
    GreyWhatCannotShow();
    const uint32_t chosen = host_.TrackPopupMenu(popupMenu, screen);
    if (chosen != 0) {
        OnCmdMsg(chosen);
    }
}

void CPlenwickDlg::OnLButtonDown(const PointerEvent& event) {
    wheel_.End();
    pointer_ = event.screen;
    const Point p = event.client;
    const FrameLayout& layout = Layout();
    if (const auto anchor = ResizeAnchorAt(layout, p)) {
        resizeAnchor = *anchor;
        dragging = true;
        resizing = true;
        host_.SetCapture();
        dragOrigin = event.screen;
    } else if (OnEdgeHandle(layout, p)) {
        PrepareCustomAspectItem(settings, Menus());
        host_.SetTimer(kClickTimer, kClickTimeMs);
        clickPending = true;
        dragOrigin = p;
        dragging = true;
        host_.SetCapture();
    }
    if (dragging) {
        screens_ = host_.GetScreens();  // the drag's bounds, read once
    }
    dragStartRect = windowRect;
}

void CPlenwickDlg::OnMouseMove(const PointerEvent& event) {
    pointer_ = event.screen;
    wheel_.PointerAt(event.screen);  // the pointer moved on: the gesture is over
    SetCursorForPoint(event.client);
    if (!dragging) {
        return;
    }
    cursorPos = event.screen;
    Rect next;
    if (!resizing) {
        next = Rect{0, 0, windowRect.Width(), windowRect.Height()}.MovedTo(
            Point{cursorPos.x - dragOrigin.x, cursorPos.y - dragOrigin.y});
    } else {
        next = ResizeDragRect(ResizeDrag{resizeAnchor, cursorPos, dragOrigin, windowRect,
                                         Layout().frameRect, dragStartRect, settings.aspectLocked,
                                         settings.aspectRatio, MaxSize()});
        dragOrigin = event.screen;
    }
    const bool sizeChanges =
        next.Width() != windowRect.Width() || next.Height() != windowRect.Height();
    ApplyWindowRect(next);
    if (!settings.aspectLocked) {
        const Rect& frame = Layout().frameRect;
        settings.customAspect =
            static_cast<double>(frame.Width()) / static_cast<double>(frame.Height());
    }
    // The picture depends on the window's size only: a move shows the same
    // picture elsewhere.
    if (sizeChanges) {
        host_.RedrawWindow();
    }
}

void CPlenwickDlg::OnMouseLeave() {
    pointer_.reset();
}

void CPlenwickDlg::OnPointerSeen(Point screen) {
    pointer_ = screen;
}

void CPlenwickDlg::OnLButtonUp(const PointerEvent& event) {
    pointer_ = event.screen;
    const Point p = event.client;
    dragging = false;
    resizing = false;
    host_.ReleaseCapture();
    host_.RedrawWindow();
    if (clickPending) {
        clickPending = false;
        if (!frameRect().Contains(p)) {
            ShowPopupMenu(event.screen);
        }
    }
}

void CPlenwickDlg::OnRButtonUp(const PointerEvent& event) {
    pointer_ = event.screen;
    const Point p = event.client;
    PrepareCustomAspectItem(settings, Menus());
    if (!frameRect().Contains(p)) {
        ShowPopupMenu(event.screen);
    }
}

bool CPlenwickDlg::OnMouseWheel(const PointerEvent& event, int16_t zDelta) {
    // In 64 bits: the negated step of a stored INT32_MIN does not fit 32.
    const int64_t step = zDelta > 0 ? int64_t{settings.wheelStep} : -int64_t{settings.wheelStep};
    pointer_ = event.screen;
    screens_ = host_.GetScreens();
    if (!dragging) {
        wheel_.Notch(event.screen);
    }
    ResizeByStep(static_cast<int32_t>(std::clamp<int64_t>(step, INT32_MIN, INT32_MAX)));
    return false;
}

bool CPlenwickDlg::PreTranslateMessage(const KeyEvent& key) {
    screens_ = host_.GetScreens();
    if (key.key >= Key::Digit1 && key.key <= Key::Digit9) {
        // Ctrl+1 to Ctrl+9: the presets in name order.
        if (key.control && !dragging) {
            presets_.Refresh();
            presets_.Apply(static_cast<int32_t>(key.key) - static_cast<int32_t>(Key::Digit1));
        }
        return false;
    }
    if (key.key == Key::Menu) {
        // As a right click on the bottom-right handle opens it.
        PrepareCustomAspectItem(settings, Menus());
        const Point handle = Layout().handleBottomRight.Centre();
        ShowPopupMenu(Point{handle.x + windowRect.left, handle.y + windowRect.top});
        return true;
    }
    if (key.key == Key::F && !key.control && !dragging) {
        if (showHide_.Shown()) {
            fit_.Ask(key.shift ? FitTarget::PictureBeneath : FitTarget::WindowBeneath);
        }
        return true;
    }
    const KeyEffect effect = EffectOfKey(key.key, key.control);
    if (effect.dx != 0 || effect.dy != 0) {
        ApplyWindowRect(windowRect.Translated(effect.dx, effect.dy));
    } else if (effect.resizeStep != 0) {
        ResizeByStep(effect.resizeStep);
    }
    return false;  // no key is taken from the dialog's own handling
}

void CPlenwickDlg::GreyWhatCannotShow() {
    // Without blending the opacity items would change nothing on screen;
    // the stored value stays as it is.
    transparentMenu.EnableMenuItems(0, UINT32_MAX, can_.blend);
    // Fit to what the window system cannot show the overlay.
    const auto fit = [this](FitTarget target, bool can) {
        const uint32_t id = kFitCommands + static_cast<uint32_t>(target);
        fitMenu.EnableMenuItems(id, id, can);
    };
    fit(FitTarget::WindowBeneath, can_.windowBeneath);
    fit(FitTarget::PictureBeneath, can_.screenPixels);
}

Point CPlenwickDlg::AnchoredOrigin(int32_t anchor, const Rect& newRect, const Rect& oldRect) {
    return ::AnchoredOrigin(anchor, newRect, oldRect);
}

Point CPlenwickDlg::MaxSize() const {
    return MaxWindowSize(screens_.all, screens_.primary);
}

bool CPlenwickDlg::ApplyWindowRect(const Rect& rect) {
    if (!ShowableSize(static_cast<int64_t>(rect.right) - rect.left,
                      static_cast<int64_t>(rect.bottom) - rect.top, MaxSize())) {
        return false;
    }
    PlaceWindow(rect);
    return true;
}

void CPlenwickDlg::ResizeByStep(int32_t step) {
    dragStartRect = windowRect;
    const Rect frame = Layout().frameRect;
    const auto next = StepResizeRect(step, frame, settings, resizeAnchor, dragStartRect, MaxSize());
    if (!next || !ApplyWindowRect(*next)) {
        // A held ratio whose usual fit is larger than the screens: the
        // largest frame of that ratio on the window's screen instead, so
        // that the frame always has the ratio the menu shows. (A frame at
        // the smallest size keeps it: the choice is only stored.)
        const bool smallest = frame.Width() <= kMinFrame || frame.Height() <= kMinFrame;
        const auto fit =
            step == 0 && settings.aspectLocked && !smallest
                ? LargestFitOnScreen(settings.aspectRatio, Chrome().band, windowRect,
                                     ScreenOf(screens_, windowRect), settings.zeroPoint)
                : std::nullopt;
        if (!fit || !ApplyWindowRect(*fit)) {
            return;
        }
    }
    host_.RedrawWindow();
}

bool CPlenwickDlg::EndDrag() {
    wheel_.End();
    if (!dragging) {
        return false;
    }
    // A drag ends where it is.
    host_.ReleaseCapture();
    host_.KillTimer(kClickTimer);
    clickPending = false;
    dragging = false;
    resizing = false;
    return true;
}
