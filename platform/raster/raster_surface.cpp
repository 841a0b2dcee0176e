/*
 * Turns drawing calls into clipped entries of a queue, which is run over the pixel buffer only
 * when someone asks for the pixels or the queue is full. Each entry is cut to the clip and given
 * its colour when queued, so later changes of clip, pen or brush do not touch it. While a path is
 * open, lines, rectangles and ellipses are added to it as figures instead. The clip in force is
 * the common part of the selected region and the paint limit, both kept inside the buffer.
 */
#include "platform/raster/raster_surface.h"

#include <algorithm>

#if defined(__linux__)
#include <sys/mman.h>
#endif

#include "platform/raster/path_ellipse.h"
#include "platform/raster/png_writer.h"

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
    // Only whole 2 MiB pages inside the buffer are asked for, so the start is rounded up and the
    // end down: 8 MiB starting at the 3 MiB mark gives 4 to 10, three pages. A small buffer may
    // hold none, and then `to` does not exceed `from`.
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

bool RasterSurface::WritePng(const std::string& path, std::optional<Colorref> transparentKey,
                             std::string& error) {
    return ::WritePng(*this, path, transparentKey, error);
}

RasterSurface::RasterSurface(int32_t width, int32_t height) {
    Resize(width, height);
}

void RasterSurface::Resize(int32_t width, int32_t height) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    const size_t count = static_cast<size_t>(width_) * static_cast<size_t>(height_);
    if (count > pixels_.capacity()) {
        // The old buffer is freed before the new one is reserved, so the two never take memory
        // together. Reserving gives an address without writing to it, which leaves the advice time
        // to act before resize fills the elements.
        std::vector<uint32_t>().swap(pixels_);
        pixels_.reserve(count);
        AskForHugePages(pixels_.data(), count * sizeof(uint32_t));
    }
    pixels_.resize(count);
    waiting_.SetSize(width_, height_);
    // Opaque black, as a fill that waits: a picture painted over the whole
    // buffer drops it, so a resize before a repaint writes nothing itself.
    if (count > 0) {
        waiting_.Add(raster::Drawing::Fill(0xFF000000u, Bounds()));
    }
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

// Colorref holds red in its low byte while the buffer holds blue there, so the two ends swap:
// Rgb(255, 128, 0) becomes 0xFFFF8000.
uint32_t RasterSurface::ToPixel(Colorref color) {
    return 0xFF000000u | (static_cast<uint32_t>(RedOf(color)) << 16) |
           (static_cast<uint32_t>(GreenOf(color)) << 8) | BlueOf(color);
}

Colorref RasterSurface::GetPixel(int32_t x, int32_t y) {
    if (!Bounds().Contains(Point{x, y})) {
        return 0xFFFFFFFFu;  // GDI's CLR_INVALID
    }
    // Reading runs the whole queue first, so a pixel read between drawings cuts short the
    // gathering of entries.
    const uint32_t p = Buffer()[static_cast<size_t>(y) * width_ + x];
    return Rgb(static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8),
               static_cast<uint8_t>(p));
}

void RasterSurface::SelectClipRgn(const Region& region) {
    // The selection is kept apart from the clip so that a new paint limit can widen the clip
    // again: with 0 to 100 selected, a limit of 50 to 200 leaves 50 to 100, and a later limit of 0
    // to 80 gives 0 to 80.
    selected_ = Intersect(region.rect, Bounds());
    clip_ = Intersect(selected_, limit_);
}

void RasterSurface::SetPaintLimit(const Rect& limit) {
    limit_ = Intersect(limit, Bounds());
    clip_ = Intersect(selected_, limit_);
}

void RasterSurface::MakeRoom(size_t gridLines) {
    if (waiting_.Full(gridLines)) {
        Buffer();
    }
}

void RasterSurface::Wait(const raster::Drawing& drawing) {
    MakeRoom();
    waiting_.Add(drawing);
}

void RasterSurface::FillClipped(Rect rect, uint32_t pixel) {
    rect = Intersect(rect, clip_);
    if (!rect.IsEmpty()) {
        Wait(raster::Drawing::Fill(pixel, rect));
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
    // The strips overlap at the corners, and in a rectangle one pixel high the top and bottom
    // strips are the same row; painting the same opaque colour twice changes nothing.
    FillClipped(Rect{r.left, r.top, r.right, r.top + 1}, pixel);
    FillClipped(Rect{r.left, r.bottom - 1, r.right, r.bottom}, pixel);
    FillClipped(Rect{r.left, r.top, r.left + 1, r.bottom}, pixel);
    FillClipped(Rect{r.right - 1, r.top, r.right, r.bottom}, pixel);
}

void RasterSurface::SetPixel(int32_t x, int32_t y, Colorref color) {
    if (clip_.Contains(Point{x, y})) {
        MakeRoom();
        waiting_.AddPixel(Point{x, y}, ToPixel(color));
    }
}

void RasterSurface::SetPixelGrid(std::span<const int32_t> xs, std::span<const int32_t> ys,
                                 Colorref color) {
    if (xs.size() + ys.size() > raster::DrawingQueue::kMaxWaiting / 2) {
        DrawSurface::SetPixelGrid(xs, ys, color);  // the queue takes it dot by dot
        return;
    }
    MakeRoom(xs.size() + ys.size());
    // Unlike SetPixel, nothing is tested against the clip here; the clip goes along with the
    // coordinates.
    waiting_.AddGrid(xs, ys, clip_, ToPixel(color));
}

void RasterSurface::StrokeSegment(Point from, Point to) {
    if (from.x == to.x && from.y == to.y) {
        return;
    }
    // The line's box, end pixel included, in 64 bits: the ends may lie
    // anywhere in the 32-bit plane.
    const auto lo = [](int32_t a, int32_t b) { return static_cast<int64_t>(std::min(a, b)); };
    const auto hi = [](int32_t a, int32_t b) { return static_cast<int64_t>(std::max(a, b)) + 1; };
    // The end pixel's extra one keeps a straight line's box from being empty: (2, 5) to (9, 5)
    // gives columns 2 to 10 and rows 5 to 6, right and bottom excluded. After the clamping to the
    // clip the sides fit 32 bits again.
    const Rect clip{
        static_cast<int32_t>(std::max<int64_t>(clip_.left, lo(from.x, to.x))),
        static_cast<int32_t>(std::max<int64_t>(clip_.top, lo(from.y, to.y))),
        static_cast<int32_t>(std::min<int64_t>(clip_.right, hi(from.x, to.x))),
        static_cast<int32_t>(std::min<int64_t>(clip_.bottom, hi(from.y, to.y))),
    };
    if (clip.IsEmpty()) {
        return;
    }
    const auto kind =
        pen_.style == kPsDot ? raster::Drawing::Kind::DottedLine : raster::Drawing::Kind::Line;
    // The true ends go in beside the clip, since ends moved to the clip's border and rounded there
    // could change the line's slope.
    Wait(raster::Drawing::Line(kind, ToPixel(pen_.color), clip, from, to));
}

RasterSurface::Figure& RasterSurface::OpenFigure() {
    // A closed figure takes no more points, so a line after a rectangle or ellipse starts a new
    // figure at the current position, which those shapes do not move.
    if (path_.empty() || path_.back().closed || path_.back().ellipse) {
        path_.push_back(Figure{});
        path_.back().points.push_back(position_);
    }
    return path_.back();
}

void RasterSurface::MoveTo(int32_t x, int32_t y) {
    position_ = Point{x, y};
    if (pathOpen_) {
        // Each move starts a figure of its own. One left with a single point draws nothing: it has
        // no segment to stroke and no edge to fill.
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
    // The right and bottom sides are outside the box, so the outline runs on the last pixels
    // within: 0, 0, 10, 5 has its far corner at (9, 4).
    figure.points = {{left, top}, {right - 1, top}, {right - 1, bottom - 1}, {left, bottom - 1}};
    if (pathOpen_) {
        path_.push_back(std::move(figure));
        return;
    }
    // The fill stays inside the outline's one-pixel border, and is empty for a box two pixels wide
    // or high.
    FillClipped(Rect{left + 1, top + 1, right - 1, bottom - 1}, ToPixel(brush_.color));
    StrokeFigure(figure, true);
}

void RasterSurface::Ellipse(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    if (pathOpen_) {
        // In a path an ellipse is the polyline of its flattened curves.
        Figure outline;
        outline.curve = true;
        outline.closed = true;
        // The sides may come in either order here, as PathEllipsePoints sorts them itself.
        outline.box = Rect{left, top, right, bottom};
        path_.push_back(std::move(outline));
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
        // So thin a box is drawn as a rectangle, which also drops an empty one.
        Rectangle(left, top, right, bottom);
        return;
    }
    Figure figure;
    figure.ellipse = true;
    figure.box = Rect{left, top, right, bottom};
    WaitEllipse(raster::Drawing::Kind::EllipseFill, figure.box, ToPixel(brush_.color));
    StrokeEllipse(figure.box);
}

void RasterSurface::StrokeEllipse(const Rect& box) {
    WaitEllipse(raster::Drawing::Kind::EllipseOutline, box, ToPixel(pen_.color));
}

void RasterSurface::WaitEllipse(raster::Drawing::Kind kind, const Rect& box, uint32_t pixel) {
    const Rect clip = Intersect(box, clip_);
    if (!clip.IsEmpty()) {
        // The clip limits the pixels while the whole box sets the shape, so a partly hidden
        // ellipse keeps its curve.
        Wait(raster::Drawing::Ellipse(kind, pixel, clip, box));
    }
}
