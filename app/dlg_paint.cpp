// The window's layout and paint operations: each hands the window's state
// to the frame and render code that does the work.
#include "app/plenwick_dlg.h"
#include "frame/frame_status.h"
#include "frame/grid.h"
#include "render/guide_renderer.h"
#include "render/picture.h"

void CPlenwickDlg::UpdateLayout() {
    windowRect = placed_;
    SetLayout(ComputeFrameLayout(windowRect.Width(), windowRect.Height(), settings.zeroPoint,
                                 settings.borderOutside, chrome_));
}

void CPlenwickDlg::PaintAs(DrawSurface& dc, PixelCanvas* canvas, bool exported) {
    const int32_t w = placed_.Width();
    const int32_t h = placed_.Height();
    windowRect = Rect{0, 0, w, h};
    if (settings.gridChoice != 0) {
        UpdateGridStep();  // the record keeps the steps of the grid it shows
    }
    const FrameLayout layout =
        exported ? ComputeFrameLayout(w, h, settings.zeroPoint, settings.borderOutside, chrome_)
                 : Layout();
    const PaintStyle style = Style();
    const PictureState state{
        settings,       guideKinds, layout,         w, h, exported ? HandleUnset : hoverHandle,
        transparentKey, style,      OutlineColour()};
    if (canvas != nullptr) {
        PaintFinishedPicture(*canvas, state);
    } else {
        PaintPicture(dc, state);
    }
    // The frame layer lays the window out afresh; so does the window.
    UpdateLayout();
}

bool CPlenwickDlg::OnEraseBkgnd(DrawSurface& dc) {
    PaintAs(dc, nullptr, false);
    return true;
}

void CPlenwickDlg::PaintWindow(PixelCanvas& canvas) {
    PaintAs(canvas.Surface(), &canvas, false);
}

void CPlenwickDlg::PaintExport(PixelCanvas& canvas) {
    PaintAs(canvas.Surface(), &canvas, true);
}

std::optional<Colorref> CPlenwickDlg::OutlineColour() const {
    return OutlineColourFor(extension, lineColor);
}

void CPlenwickDlg::UpdateGridStep() {
    ::UpdateGridStep(settings);
}

void CPlenwickDlg::PaintGrid(DrawSurface& dc) {
    UpdateGridStep();
    ::PaintGrid(dc, settings, !guideKinds.empty(), windowRect.Width(), windowRect.Height(),
                Layout(), Style());
}

void CPlenwickDlg::PaintGuide(DrawSurface& dc, int32_t kind, int32_t cx, int32_t cy) {
    ::PaintGuide(dc, kind, cx, cy, GuideFrame{windowRect, frameRect(), outlineRect()}, settings,
                 Style());
}

void CPlenwickDlg::PaintFrameAndStatus(DrawSurface& dc) {
    UpdateLayout();
    ::PaintFrameAndStatus(dc, settings, Layout(), windowRect.Width(), windowRect.Height(),
                          hoverHandle, Style());
}

std::string CPlenwickDlg::RatioText(int32_t index) const {
    return ::RatioText(index, settings);
}
