// Line series: lines at the distances fh * g, fh * g^2, ... from the zero
// point's edge, and centred series crowding toward both edges.
#include <algorithm>

#include "common/number_text.h"
#include "render/guide_context.h"

namespace {

// The parallel series stop after 31 lines. The centred series runs to its
// threshold; a ratio factor of 1 or more never reaches it, so there it stops
// after 31 pairs, and a factor a hair below 1 is held to as many pairs as the
// frame has rows or columns, more than could ever be told apart.
constexpr int32_t kMaxLineIndex = 30;

void PaintParallelSeries(const GuideContext& c, bool horizontal) {
    c.dc.SelectObject(horizontal ? c.rulerFontVertical : c.rulerFont);
    const int32_t side = horizontal ? c.fh : c.fw;
    const int32_t far = horizontal ? c.h - c.band : c.w - c.band;
    const bool fromStart = horizontal ? c.ZeroAtTop() : c.ZeroAtLeft();
    double d = side * c.g;
    for (int32_t i = 0; d >= 11 && i <= kMaxLineIndex; ++i) {
        const int32_t pos = fromStart ? Trunc(d + c.band) : Trunc(far - d);
        const int32_t label = fromStart ? Trunc(d) : Trunc(side - d);
        if (horizontal) {
            c.HorizontalLine(pos);
            c.dc.TextOut(c.band - 1, pos, NumberText(label));
        } else {
            c.VerticalLine(pos);
            c.dc.TextOut(pos, c.band - 1, NumberText(label));
        }
        d = d * c.g;
    }
}

void PaintCentredSeries(const GuideContext& c, bool horizontal) {
    const int32_t side = horizontal ? c.fh : c.fw;
    const int32_t far = horizontal ? c.h - c.band : c.w - c.band;
    const bool fromStart = horizontal ? c.ZeroAtTop() : c.ZeroAtLeft();
    const auto line = [&](int32_t pos) {
        if (horizontal) {
            c.HorizontalLine(pos);
        } else {
            c.VerticalLine(pos);
        }
    };
    const auto label = [&](int32_t pos, int32_t value) {
        if (horizontal) {
            c.dc.TextOut(c.band - 1, pos, NumberText(value));
        } else {
            c.dc.TextOut(pos, c.band - 1, NumberText(value));
        }
    };
    double d = static_cast<double>(side / 2);
    const int32_t centre = Trunc(d + c.band);
    line(centre);
    c.dc.SelectObject(horizontal ? c.rulerFontVertical : c.rulerFont);
    label(centre, Trunc(d));
    const int64_t maxPairs = c.g < 1 ? std::max<int64_t>(side, 0) : kMaxLineIndex + 1;
    for (int64_t i = 0; d > 11 && i < maxPairs; ++i) {
        d = d * c.g;
        const int32_t p1 = Trunc(d + c.band);
        const int32_t p2 = Trunc(far - d);
        line(p1);
        line(p2);
        label(p1, fromStart ? Trunc(d) : Trunc(side - d));
        label(p2, fromStart ? Trunc(side - d) : Trunc(d));
    }
}

}  // namespace

void PaintLineSeriesGuide(const GuideContext& c, int32_t kind) {
    switch (kind) {
        case HorizontalLines:
            PaintParallelSeries(c, true);
            break;
        case VerticalLines:
            PaintParallelSeries(c, false);
            break;
        case CenterHLines:
            PaintCentredSeries(c, true);
            break;
        case CenterVLines:
            PaintCentredSeries(c, false);
            break;
        default:
            break;
    }
}
