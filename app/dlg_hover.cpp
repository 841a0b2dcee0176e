// The hover tick and the cursor over the handles.
#include "app/plenwick_dlg.h"
#include "frame/hover.h"

bool CPlenwickDlg::IsNear(int32_t x, int32_t y, int32_t cx, int32_t cy) {
    return ::IsNear(x, y, cx, cy);
}

FrameHandle CPlenwickDlg::FindHoverHandle() {
    return ::FindHoverHandle(Layout(), ScreenToClient(host_.GetCursorPos()));
}

void CPlenwickDlg::OnTimer(uint32_t id) {
    if (id == kHoverTimer) {
        const FrameHandle h = FindHoverHandle();
        if (h != hoverHandle) {
            hoverHandle = h;
            host_.RedrawWindow();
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
