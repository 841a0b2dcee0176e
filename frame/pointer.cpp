// Mouse handling: corner handles resize around the opposite corner, edge
// handles move the window and open the menu on a quick click, a right click
// in the ruler band opens the menu, and the wheel resizes by a step.
#include <cstdio>

#include "app/plenwick_dlg.h"
#include "commands/command_ids.h"
#include "common/numeric.h"
#include "settings/value_tables.h"

namespace {

constexpr uint32_t kClickTimeMs = 200;

}  // namespace

void CPlenwickDlg::PrepareCustomAspectItem() {
    char text[64];
    std::snprintf(text, sizeof text, "%.3f", settings.customAspect);
    widthHeightMenu.ModifyMenu(kCmdAspectCustom, text);
    if (settings.aspectIndex == 19) {
        widthHeightMenu.CheckMenuRadioItem(560, 579, kCmdAspectCustom);
    }
}

void CPlenwickDlg::ShowPopupMenu(Point screen) {
    const uint32_t chosen = host_.TrackPopupMenu(popupMenu, screen);
    if (chosen != 0) {
        OnCmdMsg(chosen, kCnCommand, nullptr, nullptr);
    }
}

void CPlenwickDlg::OnLButtonDown(uint32_t /*flags*/, Point p) {
    const bool onCorner = handleTopLeft.Contains(p) || handleTopRight.Contains(p) ||
                          handleBottomLeft.Contains(p) || handleBottomRight.Contains(p);
    if (onCorner) {
        resizeAnchor = handleTopLeft.Contains(p)      ? BottomRight
                       : handleTopRight.Contains(p)   ? BottomLeft
                       : handleBottomLeft.Contains(p) ? TopRight
                                                      : TopLeft;
        dragging = true;
        resizing = true;
        host_.SetCapture();
        dragOrigin = host_.GetCursorPos();
    } else if (handleLeft.Contains(p) || handleBottom.Contains(p) || handleRight.Contains(p) ||
               handleTop.Contains(p)) {
        PrepareCustomAspectItem();
        host_.SetTimer(kClickTimer, kClickTimeMs);
        clickPending = true;
        UpdateLayout();
        dragOrigin = ScreenToClient(host_.GetCursorPos());
        dragging = true;
        host_.SetCapture();
    }
    dragStartRect = host_.GetWindowRect();
}

void CPlenwickDlg::OnMouseMove(uint32_t /*flags*/, Point p) {
    SetCursorForPoint(p);
    if (!dragging) {
        return;
    }
    cursorPos = host_.GetCursorPos();
    UpdateLayout();
    const int32_t w = windowRect.Width();
    const int32_t h = windowRect.Height();
    Rect next;
    if (!resizing) {
        const Point origin{cursorPos.x - dragOrigin.x, cursorPos.y - dragOrigin.y};
        next = Rect{origin.x, origin.y, origin.x + w, origin.y + h};
    } else {
        const bool rightFollows = resizeAnchor == TopLeft || resizeAnchor == BottomLeft;
        const bool bottomFollows = resizeAnchor == TopLeft || resizeAnchor == TopRight;
        const int64_t dx = rightFollows ? cursorPos.x - dragOrigin.x : dragOrigin.x - cursorPos.x;
        const int64_t dy = bottomFollows ? cursorPos.y - dragOrigin.y : dragOrigin.y - cursorPos.y;
        const int64_t fw = frameRect.Width();
        const int64_t fh = frameRect.Height();
        int64_t nw = w;
        int64_t nh = h;
        if (settings.aspectLocked) {
            const double nfw = static_cast<double>(fw + dx);
            if (nfw > 100 && nfw / settings.aspectRatio > 100) {
                nw = w + dx;
                nh = static_cast<int64_t>(Trunc(nfw / settings.aspectRatio)) + 30;
            }
        } else {
            nw = fw + dx <= kMinFrame ? 130 : w + dx;
            nh = fh + dy <= kMinFrame ? 130 : h + dy;
        }
        if (nw > kMaxWindowSide || nh > kMaxWindowSide) {
            nw = w;
            nh = h;
        }
        const Rect sized{0, 0, static_cast<int32_t>(nw), static_cast<int32_t>(nh)};
        const Point origin = AnchoredOrigin(resizeAnchor, sized, dragStartRect);
        next = Rect{origin.x, origin.y, origin.x + sized.right, origin.y + sized.bottom};
        dragOrigin = host_.GetCursorPos();
    }
    ApplyWindowRect(next);
    UpdateLayout();
    if (!settings.aspectLocked) {
        settings.customAspect =
            static_cast<double>(frameRect.Width()) / static_cast<double>(frameRect.Height());
    }
    host_.RedrawWindow();
}

void CPlenwickDlg::OnLButtonUp(uint32_t /*flags*/, Point p) {
    dragging = false;
    resizing = false;
    host_.ReleaseCapture();
    host_.RedrawWindow();
    if (clickPending) {
        clickPending = false;
        const Point screen = ClientToScreen(p);
        UpdateLayout();
        if (!frameRect.Contains(p)) {
            ShowPopupMenu(screen);
        }
    }
}

void CPlenwickDlg::OnRButtonUp(uint32_t /*flags*/, Point p) {
    PrepareCustomAspectItem();
    const Point screen = ClientToScreen(p);
    UpdateLayout();
    if (!frameRect.Contains(p)) {
        ShowPopupMenu(screen);
    }
}

bool CPlenwickDlg::OnMouseWheel(uint32_t /*flags*/, int16_t zDelta, Point /*point*/) {
    ResizeByStep(zDelta > 0 ? settings.wheelStep : -settings.wheelStep);
    return false;
}

bool CPlenwickDlg::PreTranslateMessage(const KeyMessage& message) {
    if (message.message != kWmKeyDown) {
        return false;
    }
    const int32_t d = host_.IsKeyDown(kVkControl) ? 1 : 10;
    windowRect = host_.GetWindowRect();
    const auto moveBy = [&](int32_t dx, int32_t dy) {
        ApplyWindowRect(Rect{windowRect.left + dx, windowRect.top + dy, windowRect.right + dx,
                             windowRect.bottom + dy});
    };
    switch (message.virtualKey) {
        case kVkReturn:
        case kVkEscape:
            return false;  // neither key closes the overlay
        case kVkLeft:
            moveBy(-d, 0);
            break;
        case kVkRight:
            moveBy(d, 0);
            break;
        case kVkUp:
            moveBy(0, -d);
            break;
        case kVkDown:
            moveBy(0, d);
            break;
        case kVkAdd:
        case kVkOemPlus:
            ResizeByStep(1);
            break;
        case kVkSubtract:
        case kVkOemMinus:
            ResizeByStep(-1);
            break;
        default:
            break;
    }
    return false;
}
