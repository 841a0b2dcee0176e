// The window's layout and paint operations: each hands the window's state
// to the frame and render code that does the work.
#include "app/plenwick_dlg.h"
#include "frame/frame_status.h"
#include "frame/grid.h"
#include "render/contrast_outline.h"
#include "render/guide_renderer.h"
#include "render/picture.h"

void CPlenwickDlg::UpdateLayout() {
    windowRect = host_.GetWindowRect();
    SetLayout(ComputeFrameLayout(windowRect.Width(), windowRect.Height(), settings.zeroPoint,
                                 settings.borderOutside));
}

bool CPlenwickDlg::OnEraseBkgnd(DrawSurface& dc) {
    const Rect window = host_.GetWindowRect();
    windowRect = Rect{0, 0, window.Width(), window.Height()};
    if (settings.gridChoice != 0) {
        UpdateGridStep();  // the record keeps the steps of the grid it shows
    }
    const FrameLayout layout = Layout();
    const PaintStyle style = Style();
    PaintPicture(dc, PictureState{settings, guideKinds, layout, windowRect.Width(),
                                  windowRect.Height(), hoverHandle, transparentKey, style});
    // The frame layer lays the window out afresh; so does the window.
    UpdateLayout();
    return true;
}

void CPlenwickDlg::PaintExport(DrawSurface& dc) {
    const Rect window = host_.GetWindowRect();
    const int32_t w = window.Width();
    const int32_t h = window.Height();
    if (settings.gridChoice != 0) {
        UpdateGridStep();
    }
    const FrameLayout layout = ComputeFrameLayout(w, h, settings.zeroPoint, settings.borderOutside);
    PaintPicture(
        dc, PictureState{settings, guideKinds, layout, w, h, HandleUnset, transparentKey, Style()});
}

std::optional<Colorref> CPlenwickDlg::OutlineColour() const {
    if (!extension.contrastOutline) {
        return std::nullopt;
    }
    return ContrastColour(lineColor);
}

void CPlenwickDlg::UpdateGridStep() {
    ::UpdateGridStep(settings);
}

void CPlenwickDlg::PaintGrid(DrawSurface& dc) {
    UpdateGridStep();
    ::PaintGrid(dc, settings, !guideKinds.empty(), windowRect.Width(), windowRect.Height(),
                frameRect, Style());
}

void CPlenwickDlg::PaintGuide(DrawSurface& dc, int32_t kind, int32_t cx, int32_t cy) {
    ::PaintGuide(dc, kind, cx, cy, GuideFrame{windowRect, frameRect, outlineRect}, settings,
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
