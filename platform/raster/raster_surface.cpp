#include "platform/raster/raster_surface.h"

#include <algorithm>

#if defined(__linux__)
#include <sys/mman.h>
#endif

#include "platform/raster/ellipse_raster.h"
#include "platform/raster/fill_row.h"
#include "platform/raster/line_raster.h"
#include "platform/raster/path_ellipse.h"

namespace {

// The common part, or the zero rectangle when there is none.
Rect Intersect(const Rect& a, const Rect& b) {
    const Rect r = a.Intersected(b);
    if (r.IsEmpty()) {
        return Rect{};
    }
    return r;
}

// A full-screen picture spans thousands of 4 KiB pages, and a vertical line
// touches a new page at every pixel; where the system offers 2 MiB pages for
// the buffer, the lines stop waiting for page-table walks. Asked before the
// buffer is first written, so the pages are huge from the start.
void AskForHugePages(const void* data, size_t bytes) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    const auto begin = reinterpret_cast<uintptr_t>(data);
    const uintptr_t huge = uintptr_t{2} << 20;
    const uintptr_t from = (begin + huge - 1) & ~(huge - 1);
    const uintptr_t to = (begin + bytes) & ~(huge - 1);
    if (to > from) {
        madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
    }
#else
    (void)data;
    (void)bytes;
#endif
}

}  // namespace

RasterSurface::RasterSurface(int32_t width, int32_t height) {
    Resize(width, height);
}

void RasterSurface::Resize(int32_t width, int32_t height) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    const size_t count = static_cast<size_t>(width_) * static_cast<size_t>(height_);
    if (count > pixels_.capacity()) {
        std::vector<uint32_t>().swap(pixels_);
        pixels_.reserve(count);
        AskForHugePages(pixels_.data(), count * sizeof(uint32_t));
    }
    pixels_.assign(count, 0xFF000000u);
    fill_ = RowFill{};
    columns_.clear();
    runs_.clear();
    clip_ = Bounds();
    selected_ = Bounds();
    limit_ = Bounds();
    pen_ = Pen{};
    brush_ = Brush{Rgb(255, 255, 255)};
    font_ = Font{};
    textColor_ = 0;
    textAlign_ = kTaLeft | kTaTop;
    bkMode_ = kOpaque;
    position_ = Point{};
    pathOpen_ = false;
    path_.clear();
}

uint32_t RasterSurface::ToPixel(Colorref color) {
    return 0xFF000000u | (static_cast<uint32_t>(RedOf(color)) << 16) |
           (static_cast<uint32_t>(GreenOf(color)) << 8) | BlueOf(color);
}

Colorref RasterSurface::GetPixel(int32_t x, int32_t y) const {
    if (!Bounds().Contains(Point{x, y})) {
        return 0xFFFFFFFFu;  // GDI's CLR_INVALID
    }
    const uint32_t p = Buffer()[static_cast<size_t>(y) * width_ + x];
    return Rgb(static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8),
               static_cast<uint8_t>(p));
}

void RasterSurface::SelectClipRgn(const Region& region) {
    selected_ = Intersect(region.rect, Bounds());
    clip_ = Intersect(selected_, limit_);
}

void RasterSurface::SetPaintLimit(const Rect& limit) {
    limit_ = Intersect(limit, Bounds());
    clip_ = Intersect(selected_, limit_);
}

void RasterSurface::Flush() const {
    const bool filling = !fill_.rect.IsEmpty();
    int64_t top = filling ? fill_.rect.top : INT64_MAX;
    int64_t bottom = filling ? fill_.rect.bottom : INT64_MIN;
    for (const ColumnRun& r : runs_) {
        top = std::min(top, r.yLo);
        bottom = std::max(bottom, r.yHi);
    }
    for (int64_t y = top; y < bottom; ++y) {
        uint32_t* row = pixels_.data() + static_cast<size_t>(y) * width_;
        if (filling && y >= fill_.rect.top && y < fill_.rect.bottom) {
            raster::FillRow(row + fill_.rect.left,
                            static_cast<size_t>(fill_.rect.right - fill_.rect.left), fill_.pixel);
        }
        for (const ColumnRun& r : runs_) {
            if (y < r.yLo || y >= r.yHi ||
                (r.dotted && !raster::DotDrawn((y - r.start) * r.sign))) {
                continue;
            }
            for (size_t i = r.first; i < r.end; ++i) {
                row[columns_[i].x] = columns_[i].pixel;
            }
        }
    }
    fill_ = RowFill{};
    columns_.clear();
    runs_.clear();
}

void RasterSurface::FillClipped(Rect rect, uint32_t pixel) {
    rect = Intersect(rect, clip_);
    if (rect.IsEmpty()) {
        return;
    }
    if (!Pending() && rect.left == 0 && rect.right == width_) {
        // Whole rows, as a picture's background is: written together with
        // the vertical lines that follow it.
        fill_ = RowFill{rect, pixel};
        return;
    }
    uint32_t* pixels = Buffer();
    for (int32_t y = rect.top; y < rect.bottom; ++y) {
        uint32_t* row = pixels + static_cast<size_t>(y) * width_;
        raster::FillRow(row + rect.left, static_cast<size_t>(rect.right - rect.left), pixel);
    }
}

void RasterSurface::FillRect(const Rect& rect, const Brush& brush) {
    FillClipped(rect, ToPixel(brush.color));
}

void RasterSurface::FrameRect(const Rect& r, const Brush& brush) {
    if (r.IsEmpty()) {
        return;
    }
    const uint32_t pixel = ToPixel(brush.color);
    FillClipped(Rect{r.left, r.top, r.right, r.top + 1}, pixel);
    FillClipped(Rect{r.left, r.bottom - 1, r.right, r.bottom}, pixel);
    FillClipped(Rect{r.left, r.top, r.left + 1, r.bottom}, pixel);
    FillClipped(Rect{r.right - 1, r.top, r.right, r.bottom}, pixel);
}

void RasterSurface::SetPixel(int32_t x, int32_t y, Colorref color) {
    if (clip_.Contains(Point{x, y})) {
        Buffer()[static_cast<size_t>(y) * width_ + x] = ToPixel(color);
    }
}

bool RasterSurface::StrokeStraight(Point from, Point to, uint32_t pixel, bool dotted) {
    const bool horizontal = from.y == to.y;
    if (!horizontal && from.x != to.x) {
        return false;
    }
    // Steps k = 0 .. n-1 from the start pixel along the line (the end pixel
    // is never drawn); those inside the clip, then runs of them.
    const int64_t start = horizontal ? from.x : from.y;
    const int64_t delta =
        horizontal ? static_cast<int64_t>(to.x) - from.x : static_cast<int64_t>(to.y) - from.y;
    const int64_t across = horizontal ? from.y : from.x;
    const int64_t acrossLo = horizontal ? clip_.top : clip_.left;
    const int64_t acrossHi = horizontal ? clip_.bottom : clip_.right;
    const int64_t lo = horizontal ? clip_.left : clip_.top;
    const int64_t hi = horizontal ? clip_.right : clip_.bottom;
    if (delta == 0 || across < acrossLo || across >= acrossHi || lo >= hi) {
        return true;
    }
    const int64_t n = delta > 0 ? delta : -delta;
    const int64_t sign = delta > 0 ? 1 : -1;
    // Position of step k: start + sign * k, inside [lo, hi).
    int64_t kFirst = sign > 0 ? lo - start : start - (hi - 1);
    int64_t kEnd = sign > 0 ? hi - start : start - lo + 1;
    kFirst = std::max<int64_t>(kFirst, 0);
    kEnd = std::min<int64_t>(kEnd, n);
    if (kFirst >= kEnd) {
        return true;
    }
    if (!horizontal) {
        // Drawn with the rows, at the next access to the pixels.
        const int64_t first = start + sign * kFirst;
        const int64_t last = start + sign * (kEnd - 1);
        const int64_t yLo = std::min(first, last);
        const int64_t yHi = std::max(first, last) + 1;
        // Only the step's parity in the pattern matters, so lines whose
        // starts differ by whole patterns share a run.
        if (runs_.empty() || runs_.back().yLo != yLo || runs_.back().yHi != yHi ||
            runs_.back().sign != sign || runs_.back().dotted != dotted ||
            (dotted && (runs_.back().start - start) % raster::kDotPeriod != 0)) {
            runs_.push_back(
                ColumnRun{start, sign, yLo, yHi, dotted, columns_.size(), columns_.size()});
        }
        columns_.push_back(Column{static_cast<int32_t>(across), pixel});
        runs_.back().end = columns_.size();
        return true;
    }
    // A row: the pixel of step k lies at origin + start + sign * k.
    uint32_t* origin = Buffer() + static_cast<size_t>(across) * static_cast<size_t>(width_);
    const auto at = [&](int64_t k) { return origin + (start + sign * k); };
    if (!dotted) {
        const int64_t a = std::min(start + sign * kFirst, start + sign * (kEnd - 1));
        raster::FillRow(origin + a, static_cast<size_t>(kEnd - kFirst), pixel);
        return true;
    }
    // Dotted: the drawn steps of each pattern as one run.
    for (int64_t k = kFirst; k < kEnd;) {
        const int64_t phase = k % raster::kDotPeriod;
        if (phase >= raster::kDotsOn) {
            k += raster::kDotPeriod - phase;
            continue;
        }
        const int64_t runEnd = std::min(k + (raster::kDotsOn - phase), kEnd);
        for (; k < runEnd; ++k) {
            *at(k) = pixel;
        }
    }
    return true;
}

void RasterSurface::StrokeSegment(Point from, Point to) {
    const uint32_t pixel = ToPixel(pen_.color);
    const bool dotted = pen_.style == kPsDot;
    if (StrokeStraight(from, to, pixel, dotted)) {
        return;
    }
    uint32_t* pixels = Buffer();
    const size_t stride = static_cast<size_t>(width_);
    raster::WalkLine(from, to, clip_, [&](int32_t x, int32_t y, int64_t i) {
        // Dotted: counted along the major axis from the start pixel.
        if (!dotted || raster::DotDrawn(i)) {
            pixels[static_cast<size_t>(y) * stride + x] = pixel;
        }
    });
}

RasterSurface::Figure& RasterSurface::OpenFigure() {
    if (path_.empty() || path_.back().closed || path_.back().ellipse) {
        path_.push_back(Figure{});
        path_.back().points.push_back(position_);
    }
    return path_.back();
}

void RasterSurface::MoveTo(int32_t x, int32_t y) {
    position_ = Point{x, y};
    if (pathOpen_) {
        path_.push_back(Figure{});
        path_.back().points.push_back(position_);
    }
}

void RasterSurface::LineTo(int32_t x, int32_t y) {
    const Point to{x, y};
    if (pathOpen_) {
        OpenFigure().points.push_back(to);
    } else {
        StrokeSegment(position_, to);
    }
    position_ = to;
}

void RasterSurface::Rectangle(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    if (right < left) {
        std::swap(left, right);
    }
    if (bottom < top) {
        std::swap(top, bottom);
    }
    if (right <= left || bottom <= top) {
        return;
    }
    Figure figure;
    figure.closed = true;
    figure.points = {{left, top}, {right - 1, top}, {right - 1, bottom - 1}, {left, bottom - 1}};
    if (pathOpen_) {
        path_.push_back(std::move(figure));
        return;
    }
    FillClipped(Rect{left + 1, top + 1, right - 1, bottom - 1}, ToPixel(brush_.color));
    StrokeFigure(figure, true);
}

void RasterSurface::Ellipse(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    if (pathOpen_) {
        // In a path an ellipse is the polyline of its flattened curves.
        Figure outline;
        outline.points = raster::PathEllipsePoints(Rect{left, top, right, bottom});
        outline.closed = true;
        if (!outline.points.empty()) {
            path_.push_back(std::move(outline));
        }
        return;
    }
    if (right < left) {
        std::swap(left, right);
    }
    if (bottom < top) {
        std::swap(top, bottom);
    }
    // 64-bit widths: a box from a damaged ratio may span more than 2^31.
    if (static_cast<int64_t>(right) - left <= 2 || static_cast<int64_t>(bottom) - top <= 2) {
        Rectangle(left, top, right, bottom);
        return;
    }
    Figure figure;
    figure.ellipse = true;
    figure.box = Rect{left, top, right, bottom};
    const uint32_t fill = ToPixel(brush_.color);
    raster::ForEachEllipseFillSpan(figure.box, clip_, [&](int32_t y, int32_t x0, int32_t x1) {
        uint32_t* row = Buffer() + static_cast<size_t>(y) * width_;
        raster::FillRow(row + x0, static_cast<size_t>(x1 - x0 + 1), fill);
    });
    StrokeEllipse(figure.box);
}

void RasterSurface::StrokeEllipse(const Rect& box) {
    const uint32_t pixel = ToPixel(pen_.color);
    raster::ForEachEllipseOutlineSpan(box, clip_, [&](int32_t y, int32_t x0, int32_t x1) {
        uint32_t* row = Buffer() + static_cast<size_t>(y) * width_;
        raster::FillRow(row + x0, static_cast<size_t>(x1 - x0 + 1), pixel);
    });
}
