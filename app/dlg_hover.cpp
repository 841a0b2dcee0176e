// The hover tick and the cursor over the handles.
#include "app/plenwick_dlg.h"
#include "frame/frame_status.h"
#include "frame/hover.h"

bool CPlenwickDlg::IsNear(int32_t x, int32_t y, int32_t cx, int32_t cy) {
    return ::IsNear(x, y, cx, cy);
}

FrameHandle CPlenwickDlg::FindHoverHandle() {
    return ::FindHoverHandle(Layout(), ScreenToClient(host_.GetCursorPos()));
}

void CPlenwickDlg::RepaintHoverMarks(int32_t gone, int32_t shown) {
    if (gone == HandleUnset) {
        host_.RedrawWindow();  // the first tick paints the whole window
        return;
    }
    // Only the marks that go and come are painted again.
    const FrameLayout layout = Layout();
    const Rect window = host_.GetWindowRect();
    for (const int32_t handle : {gone, shown}) {
        const Rect mark = HoverMarkRect(layout, window.Width(), window.Height(), handle);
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
        NoteChanges();
    } else if (id == kSaveTimer) {
        SaveAfterChanges();
    } else if (id == kClickTimer) {
        clickPending = false;
        host_.KillTimer(kClickTimer);
    }
}

void CPlenwickDlg::SetCursorForPoint(Point p) {
    switch (CursorForPoint(Layout(), p)) {
        case CursorShape::Move:
            host_.SetCursor(moveCursor);
            break;
        case CursorShape::SizeNwse:
            host_.SetCursor(sizeCursorNwse);
            break;
        case CursorShape::SizeNesw:
            host_.SetCursor(sizeCursorNesw);
            break;
        case CursorShape::Unchanged:
            break;
    }
}
