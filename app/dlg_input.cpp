// Pointer, wheel and keys: the window reads the host, the frame code
// decides, the window carries the result out.
#include <algorithm>
#include <cstdint>

#include "app/plenwick_dlg.h"
#include "commands/menu_builder.h"
#include "frame/keys.h"
#include "frame/pointer.h"
#include "frame/resize.h"
#include "frame/screen_scale.h"

namespace {

constexpr uint32_t kClickTimeMs = 200;
// A wheel gesture ends when the wheel pauses this long.
constexpr uint32_t kWheelPauseMs = 500;

}  // namespace

void CPlenwickDlg::ShowPopupMenu(Point screen) {
    RefreshPresets();
    GreyWhatCannotShow();
    const uint32_t chosen = host_.TrackPopupMenu(popupMenu, screen);
    if (chosen != 0) {
        OnCmdMsg(chosen, kCnCommand, nullptr, nullptr);
    }
}

void CPlenwickDlg::OnLButtonDown(const PointerEvent& event) {
    EndWheelGesture();
    const Point p = event.client;
    const FrameLayout layout = Layout();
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
        UpdateLayout();
        dragOrigin = p;
        dragging = true;
        host_.SetCapture();
    }
    if (dragging) {
        screens_ = host_.GetScreens();  // the drag's bounds, read once
    }
    dragStartRect = placed_;
}

void CPlenwickDlg::OnMouseMove(const PointerEvent& event) {
    if (wheelGesture_ && event.screen != wheelPoint_) {
        EndWheelGesture();  // the pointer moved on: the gesture is over
    }
    SetCursorForPoint(event.client);
    if (!dragging) {
        return;
    }
    cursorPos = event.screen;
    UpdateLayout();
    Rect next;
    if (!resizing) {
        next = Rect{0, 0, windowRect.Width(), windowRect.Height()}.MovedTo(
            Point{cursorPos.x - dragOrigin.x, cursorPos.y - dragOrigin.y});
    } else {
        next = ResizeDragRect(ResizeDrag{resizeAnchor, cursorPos, dragOrigin, windowRect,
                                         frameRect(), dragStartRect, settings.aspectLocked,
                                         settings.aspectRatio, MaxSize()});
        dragOrigin = event.screen;
    }
    const bool sizeChanges =
        next.Width() != windowRect.Width() || next.Height() != windowRect.Height();
    ApplyWindowRect(next);
    UpdateLayout();
    if (!settings.aspectLocked) {
        settings.customAspect =
            static_cast<double>(frameRect().Width()) / static_cast<double>(frameRect().Height());
    }
    // The picture depends on the window's size only: a move shows the same
    // picture elsewhere.
    if (sizeChanges) {
        host_.RedrawWindow();
    }
}

void CPlenwickDlg::OnLButtonUp(const PointerEvent& event) {
    const Point p = event.client;
    dragging = false;
    resizing = false;
    host_.ReleaseCapture();
    host_.RedrawWindow();
    if (clickPending) {
        clickPending = false;
        UpdateLayout();
        if (!frameRect().Contains(p)) {
            ShowPopupMenu(event.screen);
        }
    }
}

void CPlenwickDlg::OnRButtonUp(const PointerEvent& event) {
    const Point p = event.client;
    PrepareCustomAspectItem(settings, Menus());
    UpdateLayout();
    if (!frameRect().Contains(p)) {
        ShowPopupMenu(event.screen);
    }
}

bool CPlenwickDlg::OnMouseWheel(const PointerEvent& event, int16_t zDelta) {
    // In 64 bits: the negated step of a stored INT32_MIN does not fit 32.
    const int64_t step = zDelta > 0 ? int64_t{settings.wheelStep} : -int64_t{settings.wheelStep};
    screens_ = host_.GetScreens();
    // A wheel gesture: each step moves the marks away from the pointer, so
    // the window holds the pointer until it moves or the wheel pauses, and
    // no notch of the gesture reaches the window beneath.
    if (!dragging) {
        if (!wheelGesture_) {
            wheelGesture_ = true;
            host_.HoldWheel(true);
        }
        wheelPoint_ = event.screen;
        host_.SetTimer(kWheelTimer, kWheelPauseMs);
    }
    ResizeByStep(static_cast<int32_t>(std::clamp<int64_t>(step, INT32_MIN, INT32_MAX)));
    return false;
}

void CPlenwickDlg::EndWheelGesture() {
    if (!wheelGesture_) {
        return;
    }
    wheelGesture_ = false;
    host_.KillTimer(kWheelTimer);
    host_.HoldWheel(false);
}

bool CPlenwickDlg::PreTranslateMessage(const KeyMessage& message) {
    if (message.message != kWmKeyDown) {
        return false;
    }
    const bool control = message.control;
    screens_ = host_.GetScreens();
    if (message.key >= Key::Digit1 && message.key <= Key::Digit9) {
        // Ctrl+1 to Ctrl+9: the presets in name order.
        if (control && !dragging) {
            RefreshPresets();
            ApplyPreset(static_cast<int32_t>(message.key) - static_cast<int32_t>(Key::Digit1));
        }
        return false;
    }
    if (message.key == Key::Menu) {
        // As a right click on the bottom-right handle opens it.
        PrepareCustomAspectItem(settings, Menus());
        UpdateLayout();
        ShowPopupMenu(ClientToScreen(handleBottomRight().Centre()));
        return true;
    }
    if (message.key == Key::F && !control && !dragging) {
        FitTo(message.shift ? FitTarget::PictureBeneath : FitTarget::WindowBeneath);
        return true;
    }
    const KeyEffect effect = EffectOfKey(message.key, control);
    windowRect = placed_;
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
    transparentMenu.EnableMenuItems(0, UINT32_MAX, host_.CanBlend());
}

Point CPlenwickDlg::AnchoredOrigin(int32_t anchor, const Rect& newRect, const Rect& oldRect) {
    return ::AnchoredOrigin(anchor, newRect, oldRect);
}

Point CPlenwickDlg::MaxSize() {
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
    UpdateLayout();
    dragStartRect = windowRect;
    const auto next =
        StepResizeRect(step, frameRect(), settings, resizeAnchor, dragStartRect, MaxSize());
    if (!next || !ApplyWindowRect(*next)) {
        // A held ratio whose usual fit is larger than the screens: the
        // largest frame of that ratio on the window's screen instead, so
        // that the frame always has the ratio the menu shows. (A frame at
        // the smallest size keeps it: the choice is only stored.)
        const bool smallest = frameRect().Width() <= kMinFrame || frameRect().Height() <= kMinFrame;
        const auto fit =
            step == 0 && settings.aspectLocked && !smallest
                ? LargestFitOnScreen(settings.aspectRatio, Chrome().band, windowRect,
                                     ScreenOf(screens_, windowRect), settings.zeroPoint)
                : std::nullopt;
        if (!fit || !ApplyWindowRect(*fit)) {
            return;
        }
    }
    UpdateLayout();
    host_.RedrawWindow();
}
