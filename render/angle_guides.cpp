// Angle rays: two fans from the zero-point corner to the far edges.
#include "render/guide_context.h"

void PaintAngleGuide(const GuideContext& c) {
    constexpr int32_t kMaxRayIndex = 30;
    const bool left = c.ZeroAtLeft();
    const bool top = c.ZeroAtTop();
    const Point corner{left ? c.band : c.w - c.band, top ? c.band : c.h - c.band};
    const auto ray = [&](int32_t x, int32_t y) {
        c.dc.MoveTo(corner.x, corner.y);
        c.dc.LineTo(x, y);
    };

    // First fan: to the far horizontal edge, starting with the diagonal.
    const int32_t farRow = top ? c.h - c.band : c.band;
    double d = c.fw;
    for (int32_t i = 0; d > 11 && i <= kMaxRayIndex; ++i) {
        ray(left ? Trunc(d + c.band) : Trunc(c.fw + c.band - d), farRow);
        d = d * c.g;
    }

    // Second fan: to the far vertical edge, starting one step in.
    const int32_t farColumn = left ? c.w - c.band : c.band;
    d = c.fh;
    for (int32_t j = 0; d > 11 && j <= kMaxRayIndex; ++j) {
        d = d * c.g;
        ray(farColumn, top ? Trunc(d + c.band) : Trunc(c.fh - d + c.band));
    }
}
