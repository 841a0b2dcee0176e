// The hover tick and the cursor over the handles. The pointer's place is
// what the last pointer event said; since it left the window no handle is
// near it.
#include "app/plenwick_dlg.h"
#include "app/window_timers.h"
#include "frame/frame_status.h"
#include "frame/hover.h"

bool CPlenwickDlg::IsNear(int32_t x, int32_t y, int32_t cx, int32_t cy) {
    return ::IsNear(x, y, cx, cy);
}

FrameHandle CPlenwickDlg::FindHoverHandle() {
    if (extension.locked || !pointer_) {
        return HandleNone;  // a locked overlay marks no handle
    }
    return ::FindHoverHandle(Layout(),
                             Point{pointer_->x - windowRect.left, pointer_->y - windowRect.top});
}

void CPlenwickDlg::RepaintHoverMarks(int32_t gone, int32_t shown) {
    if (gone == HandleUnset || OutlineColour()) {
        // The first tick paints the whole window; so does every tick with
        // an outline, which depends on the pixels around a mark.
        host_.RedrawWindow();
        return;
    }
    // Only the marks that go and come are painted again.
    const FrameLayout& layout = Layout();
    for (const int32_t handle : {gone, shown}) {
        const Rect mark = HoverMarkRect(layout, windowRect.Width(), windowRect.Height(), handle);
        if (!mark.IsEmpty()) {
            host_.RedrawRect(mark);
        }
    }
}

void CPlenwickDlg::OnTimer(uint32_t id) {
    if (id == kHoverTimer) {
        const FrameHandle h = FindHoverHandle();
        if (h != hoverHandle) {
            const int32_t gone = hoverHandle;
            hoverHandle = h;
            RepaintHoverMarks(gone, h);
        }
        keeper_.NoteChanges();
    } else if (id == kWheelTimer) {
        wheel_.End();
    } else if (id == kSaveTimer) {
        keeper_.SaveAfterChanges();
    } else if (id == kFitTimer) {
        screens_ = host_.GetScreens();  // a fit places the window on them
        fit_.Now(screens_);
    } else if (id == kClickTimer) {
        clickPending = false;
        host_.KillTimer(kClickTimer);
    }
}

void CPlenwickDlg::SetCursorForPoint(Point p) {
    // Elsewhere the window shows the usual arrow, as a window restores its
    // class cursor on every move, except while the pointer is captured in a
    // drag, when the gesture's cursor stays. The host hears of changes only.
    const CursorShape shape = CursorForPoint(Layout(), p);
    if (shape == CursorShape::Unchanged && dragging) {
        return;
    }
    CursorHandle cursor = 0;
    switch (shape) {
        case CursorShape::Move:
            cursor = moveCursor;
            break;
        case CursorShape::SizeNwse:
            cursor = sizeCursorNwse;
            break;
        case CursorShape::SizeNesw:
            cursor = sizeCursorNesw;
            break;
        case CursorShape::Unchanged:
            break;
    }
    if (cursor != shownCursor_) {
        shownCursor_ = cursor;
        host_.SetCursor(cursor);
    }
}
