// The window's layout and paint operations: each hands the window's state
// to the frame and render code that does the work.
#include "app/plenwick_dlg.h"
#include "frame/frame_status.h"
#include "frame/grid.h"
#include "frame/hover.h"
#include "render/guide_renderer.h"
#include "render/picture.h"

// The layout is cached with the five inputs it was computed from and is computed again only when
// one of them differs, so painting code may ask for it freely. The reference points at the cache
// itself: a later call after a resize or a settings change overwrites what it refers to.
const FrameLayout& CPlenwickDlg::Layout() const {
    const LayoutInputs now{windowRect.Width(), windowRect.Height(), settings.zeroPoint,
                           settings.borderOutside, Chrome()};
    if (layoutFor_ != now) {
        layout_ =
            ComputeFrameLayout(now.width, now.height, now.zeroPoint, now.borderOutside, now.chrome);
        layoutFor_ = now;
    }
    return layout_;
}

void CPlenwickDlg::UpdateLayout() {
    // With no remembered inputs the comparison in Layout() cannot match, so the layout is computed
    // again even when nothing it compares has changed.
    layoutFor_.reset();
    Layout();
}

// Shared by the screen and export paths. A canvas selects the finished picture, null the plain one
// on the surface; an export passes HandleUnset, so the handle under the pointer does not reach the
// picture.
void CPlenwickDlg::PaintAs(DrawSurface& dc, PixelCanvas* canvas, bool exported) {
    if (settings.gridChoice != 0) {
        // Done before the state is gathered, so that this picture already has the new steps.
        UpdateGridStep();  // the record keeps the steps of the grid it shows
    }
    const PaintStyle style = Style();
    const PictureState state{settings,
                             guideKinds,
                             Layout(),
                             windowRect.Width(),
                             windowRect.Height(),
                             exported ? HandleUnset : hoverHandle,
                             transparentKey,
                             style,
                             OutlineColour()};
    if (canvas != nullptr) {
        PaintFinishedPicture(*canvas, state);
    } else {
        PaintPicture(dc, state);
    }
}

bool CPlenwickDlg::OnEraseBkgnd(DrawSurface& dc) {
    PaintAs(dc, nullptr, false);
    return true;
}

void CPlenwickDlg::PaintWindow(PixelCanvas& canvas) {
    PaintAs(canvas.Surface(), &canvas, false);
    // A host that cannot report the pointer everywhere is told where the handles lie, after each
    // paint, so that the zones follow the current size and layout.
    if (!can_.pointerAnywhere) {
        host_.SetPointerZones(HandleZones(Layout(), windowRect.Width(), windowRect.Height()));
    }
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

// The guide's outer rectangle starts at 0,0 and not at the window's place on the screen: a 640 by
// 480 window gives 0,0,640,480.
void CPlenwickDlg::PaintGuide(DrawSurface& dc, int32_t kind, int32_t cx, int32_t cy) {
    const FrameLayout& layout = Layout();
    ::PaintGuide(dc, kind, cx, cy,
                 GuideFrame{Rect{0, 0, windowRect.Width(), windowRect.Height()}, layout.frameRect,
                            layout.outlineRect},
                 settings, Style());
}

void CPlenwickDlg::PaintFrameAndStatus(DrawSurface& dc) {
    ::PaintFrameAndStatus(dc, settings, Layout(), windowRect.Width(), windowRect.Height(),
                          hoverHandle, Style());
}

std::string CPlenwickDlg::RatioText(int32_t index) const {
    return ::RatioText(index, settings);
}
