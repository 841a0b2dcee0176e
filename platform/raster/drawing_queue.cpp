#include "platform/raster/drawing_queue.h"

#include <algorithm>

#include "platform/raster/ellipse_raster.h"
#include "platform/raster/fill_row.h"
#include "platform/raster/font_cache.h"
#include "platform/raster/line_raster.h"

namespace raster {
namespace {

// About a megabyte of rows: a band stays in a second-level cache of two
// while every drawing takes its share, and is written back once. Measured
// with the overlay's full repaint at 1080p and 4K, a quarter and half a
// megabyte were slower (more bands, each drawing set up once per band), and
// two megabytes no faster.
constexpr int64_t kBandBytes = int64_t{1} << 20;
constexpr int32_t kMinBandShift = 3;  // 8 rows

}  // namespace

// Rows per band as a power of two, so a row's band is a shift away.
int32_t DrawingQueue::BandShift(int32_t width) {
    const int64_t rows = kBandBytes / (static_cast<int64_t>(std::max(width, 1)) * 4);
    int32_t shift = kMinBandShift;
    while ((int64_t{2} << shift) <= rows) {
        ++shift;
    }
    return shift;
}

namespace {

void FillRect(const Rect& r, uint32_t pixel, uint32_t* pixels, int32_t width) {
    const auto count = static_cast<size_t>(r.right - r.left);
    for (int32_t y = r.top; y < r.bottom; ++y) {
        FillRow(pixels + static_cast<size_t>(y) * width + r.left, count, pixel);
    }
}

// A horizontal line as runs of pixels: the pixels the general walk sets,
// without its per-pixel steps. False for any other line. (Vertical lines
// never come here: they are drawn row by row with their band's fills.)
bool DrawHorizontal(Point from, Point to, const Rect& clip, uint32_t pixel, bool dotted,
                    uint32_t* pixels, int32_t width) {
    if (from.y != to.y) {
        return false;
    }
    // Steps k = 0 .. n-1 from the start pixel along the line (the end pixel
    // is never drawn); those inside the clip, then runs of them.
    const int64_t start = from.x;
    const int64_t delta = static_cast<int64_t>(to.x) - from.x;
    if (delta == 0 || from.y < clip.top || from.y >= clip.bottom || clip.left >= clip.right) {
        return true;
    }
    const int64_t n = delta > 0 ? delta : -delta;
    const int64_t sign = delta > 0 ? 1 : -1;
    // Position of step k: start + sign * k, inside [left, right).
    const int64_t kFirst =
        std::max<int64_t>(sign > 0 ? clip.left - start : start - (clip.right - 1), 0);
    const int64_t kEnd =
        std::min<int64_t>(sign > 0 ? clip.right - start : start - clip.left + 1, n);
    if (kFirst >= kEnd) {
        return true;
    }
    uint32_t* row = pixels + static_cast<int64_t>(from.y) * width;
    if (!dotted) {
        const int64_t a = std::min(start + sign * kFirst, start + sign * (kEnd - 1));
        FillRow(row + a, static_cast<size_t>(kEnd - kFirst), pixel);
        return true;
    }
    // Dotted: up to the start of a pattern, then whole patterns, then the
    // rest. Step k's pixel is row[at], moving by `sign` each step.
    int64_t at = start + sign * kFirst;
    int64_t k = kFirst;
    for (; k < kEnd && k % kDotPeriod != 0; ++k, at += sign) {
        if (DotDrawn(k)) {
            row[at] = pixel;
        }
    }
    for (; k + kDotPeriod <= kEnd; k += kDotPeriod, at += kDotPeriod * sign) {
        for (int64_t on = 0; on < kDotsOn; ++on) {
            row[at + on * sign] = pixel;
        }
    }
    for (; k < kEnd; ++k, at += sign) {
        if (DotDrawn(k)) {
            row[at] = pixel;
        }
    }
    return true;
}

void DrawLine(const Drawing& d, const Rect& clip, uint32_t* pixels, int32_t width) {
    const bool dotted = d.kind == Drawing::Kind::DottedLine;
    const Point from = d.line.from;
    const Point to = d.line.to;
    if (DrawHorizontal(from, to, clip, d.pixel, dotted, pixels, width)) {
        return;
    }
    if (!dotted) {
        StoreLine(from, to, clip, pixels, width, d.pixel);
        return;
    }
    const auto stride = static_cast<size_t>(width);
    const uint32_t pixel = d.pixel;
    WalkLine(from, to, clip, [&](int32_t x, int32_t y, int64_t i) {
        // Dotted: counted along the major axis from the start pixel.
        if (DotDrawn(i)) {
            pixels[static_cast<size_t>(y) * stride + x] = pixel;
        }
    });
}

// Rows of a vertical line by y % 6: bit r set where the line is drawn on
// the rows y with y % 6 == r.
constexpr uint32_t kEveryRow = (uint32_t{1} << kDotPeriod) - 1;

// The same for a dotted line from row `start`, down or up. Row y is step
// (y - start) down or (start - y) up, so its place in the pattern follows
// from y % 6 alone.
uint32_t DottedRows(int64_t start, bool down) {
    uint32_t rows = 0;
    for (int64_t r = 0; r < kDotPeriod; ++r) {
        const int64_t step =
            ((down ? r - start : start - r) % kDotPeriod + kDotPeriod) % kDotPeriod;
        if (DotDrawn(step)) {
            rows |= uint32_t{1} << r;
        }
    }
    return rows;
}

bool IsVertical(const Drawing& d) {
    return (d.kind == Drawing::Kind::Line || d.kind == Drawing::Kind::DottedLine) &&
           d.line.from.x == d.line.to.x;
}

// Drawn row by row with the band's other fills and vertical lines.
bool IsRowWise(const Drawing& d) {
    return d.kind == Drawing::Kind::Fill || IsVertical(d);
}

}  // namespace

size_t DrawingQueue::DrawRowWise(size_t k, size_t end, const Rect& band, uint32_t* pixels,
                                 int32_t width) {
    // Each row costs a test per part; many small fills go one by one.
    constexpr size_t kMaxParts = 64;
    columns_.clear();
    parts_.clear();
    deferred_.clear();
    int32_t top = band.bottom;
    int32_t bottom = band.top;
    // Drawings of one colour give the same pixels in any order. So the pass
    // goes on past other drawings in the colour of the fills and lines after
    // them, and draws them when it is done: the lines of a guide, drawn in
    // turns of vertical and other lines, then share one pass.
    bool deferring = false;
    uint32_t deferredPixel = 0;
    for (; k < end && parts_.size() < kMaxParts; ++k) {
        const Drawing& d = drawings_[order_[k]];
        const bool fill = d.kind == Drawing::Kind::Fill;
        if (deferring && d.pixel != deferredPixel) {
            break;
        }
        if (!IsRowWise(d)) {
            deferring = true;
            deferredPixel = d.pixel;
            deferred_.push_back(order_[k]);
            continue;
        }
        const Rect clip = d.clip.Intersected(band);
        if (clip.IsEmpty()) {
            continue;
        }
        if (fill) {
            parts_.push_back(
                RowPart{clip.top, clip.bottom, true, clip.left, clip.right, d.pixel, 0, 0, 0});
            top = std::min(top, clip.top);
            bottom = std::max(bottom, clip.bottom);
            continue;
        }
        const Point from = d.line.from;
        const Point to = d.line.to;
        if (from.y == to.y) {
            continue;
        }
        const bool down = to.y > from.y;
        // Steps run from the start row: [start, end) down, (end, start] up.
        // The clip holds the line's box, so its columns are the line's.
        const int64_t first = down ? from.y : static_cast<int64_t>(to.y) + 1;
        const int64_t last = down ? to.y : static_cast<int64_t>(from.y) + 1;
        const auto rowTop = static_cast<int32_t>(std::max<int64_t>(clip.top, first));
        const auto rowBottom = static_cast<int32_t>(std::min<int64_t>(clip.bottom, last));
        if (rowTop >= rowBottom) {
            continue;
        }
        const uint32_t rows =
            d.kind == Drawing::Kind::DottedLine ? DottedRows(from.y, down) : kEveryRow;
        if (parts_.empty() || parts_.back().fill || parts_.back().top != rowTop ||
            parts_.back().bottom != rowBottom || parts_.back().rows != rows) {
            parts_.push_back(
                RowPart{rowTop, rowBottom, false, 0, 0, 0, rows, columns_.size(), columns_.size()});
        }
        columns_.push_back(Column{from.x, d.pixel});
        parts_.back().end = columns_.size();
        top = std::min(top, rowTop);
        bottom = std::max(bottom, rowBottom);
    }
    for (int32_t y = top; y < bottom; ++y) {
        uint32_t* row = pixels + static_cast<size_t>(y) * width;
        const uint32_t bit = uint32_t{1} << (y % kDotPeriod);
        for (const RowPart& p : parts_) {
            if (y < p.top || y >= p.bottom) {
                continue;
            }
            if (p.fill) {
                FillRow(row + p.left, static_cast<size_t>(p.right - p.left), p.pixel);
            } else if ((p.rows & bit) != 0) {
                for (size_t i = p.first; i < p.end; ++i) {
                    row[columns_[i].x] = columns_[i].pixel;
                }
            }
        }
    }
    for (const uint32_t i : deferred_) {
        Draw(drawings_[i], band, pixels, width);
    }
    return k;
}

void DrawingQueue::AddPixel(Point at, uint32_t pixel) {
    if (!drawings_.empty()) {
        Drawing& last = drawings_.back();
        if (last.kind == Drawing::Kind::Pixels && last.pixel == pixel && at.y >= places_.back().y) {
            places_.push_back(at);
            last.pixels.end = static_cast<int32_t>(places_.size());
            last.clip.bottom = at.y + 1;
            // A band more at most: counted whether or not it is one.
            ++entries_;
            return;
        }
    }
    const auto first = static_cast<int32_t>(places_.size());
    places_.push_back(at);
    // The clip bounds the rows only; every place lies inside the buffer.
    Add(Drawing::Pixels(pixel, Rect{INT32_MIN, at.y, INT32_MAX, at.y + 1}, first, first + 1));
}

void DrawingQueue::AddGlyph(const Glyph& glyph, int64_t left, int64_t top, const Rect& clip,
                            uint32_t pixel) {
    // The bitmap's box held to the clip in 64 bits: text may be placed
    // anywhere in the 32-bit plane.
    const int64_t boxLeft = std::max<int64_t>(clip.left, left);
    const int64_t boxTop = std::max<int64_t>(clip.top, top);
    const int64_t boxRight = std::min<int64_t>(clip.right, left + glyph.width);
    const int64_t boxBottom = std::min<int64_t>(clip.bottom, top + glyph.rows);
    if (boxLeft >= boxRight || boxTop >= boxBottom) {
        return;
    }
    const Rect box{static_cast<int32_t>(boxLeft), static_cast<int32_t>(boxTop),
                   static_cast<int32_t>(boxRight), static_cast<int32_t>(boxBottom)};
    // Overlapping the clip, the bitmap's corner lies within a glyph's size
    // of the buffer.
    const Point at{static_cast<int32_t>(left), static_cast<int32_t>(top)};
    Add(Drawing::GlyphAt(pixel, box, at, static_cast<int32_t>(glyphs_.size())));
    glyphs_.push_back(&glyph);
}

void DrawingQueue::AddGrid(std::span<const int32_t> xs, std::span<const int32_t> ys,
                           const Rect& clip, uint32_t pixel) {
    // The lines inside [lo, hi) join the list and widen [from, to).
    const auto keep = [this](std::span<const int32_t> lines, int32_t lo, int32_t hi, int32_t& from,
                             int32_t& to) {
        for (const int32_t v : lines) {
            if (v >= lo && v < hi) {
                gridLines_.push_back(v);
                from = std::min(from, v);
                to = std::max(to, v + 1);
            }
        }
    };
    const auto firstX = static_cast<int32_t>(gridLines_.size());
    Rect box{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
    keep(xs, clip.left, clip.right, box.left, box.right);
    const auto firstY = static_cast<int32_t>(gridLines_.size());
    keep(ys, clip.top, clip.bottom, box.top, box.bottom);
    const auto end = static_cast<int32_t>(gridLines_.size());
    if (box.IsEmpty()) {
        gridLines_.resize(static_cast<size_t>(firstX));
        return;
    }
    Add(Drawing::Grid(pixel, box, GridPayload{firstX, firstY - firstX, firstY, end - firstY}));
}

void DrawingQueue::Clear() {
    entries_ = 0;
    drawings_.clear();
    places_.clear();
    glyphs_.clear();
    gridLines_.clear();
}

void DrawingQueue::Draw(const Drawing& d, const Rect& area, uint32_t* pixels, int32_t width) const {
    const Rect clip = d.clip.Intersected(area);
    if (clip.IsEmpty()) {
        return;
    }
    const auto span = [&](int32_t y, int32_t x0, int32_t x1) {
        FillRow(pixels + static_cast<size_t>(y) * width + x0, static_cast<size_t>(x1 - x0 + 1),
                d.pixel);
    };
    switch (d.kind) {
        case Drawing::Kind::Fill:
            FillRect(clip, d.pixel, pixels, width);
            break;
        case Drawing::Kind::Line:
        case Drawing::Kind::DottedLine:
            DrawLine(d, clip, pixels, width);
            break;
        case Drawing::Kind::EllipseFill:
            ForEachEllipseFillSpan(d.ellipse.box, clip, span);
            break;
        case Drawing::Kind::EllipseOutline:
            ForEachEllipseOutlineSpan(d.ellipse.box, clip, span);
            break;
        case Drawing::Kind::Pixels: {
            // The places are by rows: the band's are found by halving.
            const auto begin = places_.begin() + d.pixels.first;
            const auto end = places_.begin() + d.pixels.end;
            auto at = std::lower_bound(begin, end, clip.top,
                                       [](const Point& p, int32_t y) { return p.y < y; });
            for (; at != end && at->y < clip.bottom; ++at) {
                pixels[static_cast<size_t>(at->y) * width + at->x] = d.pixel;
            }
            break;
        }
        case Drawing::Kind::Grid: {
            const int32_t* xs = gridLines_.data() + d.grid.columns;
            const int32_t* ys = gridLines_.data() + d.grid.rows;
            for (int32_t j = 0; j < d.grid.rowCount; ++j) {
                if (ys[j] < clip.top || ys[j] >= clip.bottom) {
                    continue;
                }
                uint32_t* row = pixels + static_cast<size_t>(ys[j]) * width;
                for (int32_t i = 0; i < d.grid.columnCount; ++i) {
                    row[xs[i]] = d.pixel;
                }
            }
            break;
        }
        case Drawing::Kind::Glyph: {
            const Glyph& glyph = *glyphs_[static_cast<size_t>(d.glyph.glyph)];
            const Point at = d.glyph.topLeft;
            for (int32_t y = clip.top; y < clip.bottom; ++y) {
                const uint8_t* coverage =
                    glyph.coverage.data() + static_cast<size_t>(y - at.y) * glyph.width;
                uint32_t* row = pixels + static_cast<size_t>(y) * width;
                for (int32_t x = clip.left; x < clip.right; ++x) {
                    if (coverage[x - at.x] != 0) {
                        row[x] = d.pixel;
                    }
                }
            }
            break;
        }
    }
}

void DrawingQueue::SetSize(int32_t width, int32_t height) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    shift_ = BandShift(width_);
    Clear();
}

void DrawingQueue::Add(const Drawing& drawing) {
    if (drawing.kind == Drawing::Kind::Fill && drawing.clip == Rect{0, 0, width_, height_}) {
        Clear();  // nothing waiting would show through it
    }
    entries_ += Bands(drawing.clip);
    drawings_.push_back(drawing);
}

void DrawingQueue::Run(uint32_t* pixels) {
    if (drawings_.empty()) {
        return;
    }
    const int32_t width = width_;
    const int32_t height = height_;
    const int32_t shift = shift_;
    const int32_t rows = int32_t{1} << shift;
    const auto bands = static_cast<size_t>((static_cast<int64_t>(height) + rows - 1) >> shift);
    // Each band's drawings in the order drawn: counted, then placed.
    bandStart_.assign(bands + 1, 0);
    for (const Drawing& d : drawings_) {
        const int32_t last = (d.clip.bottom - 1) >> shift;
        for (int32_t b = d.clip.top >> shift; b <= last; ++b) {
            ++bandStart_[static_cast<size_t>(b) + 1];
        }
    }
    for (size_t b = 0; b < bands; ++b) {
        bandStart_[b + 1] += bandStart_[b];
    }
    order_.resize(bandStart_[bands]);
    for (size_t i = 0; i < drawings_.size(); ++i) {
        const Drawing& d = drawings_[i];
        const int32_t last = (d.clip.bottom - 1) >> shift;
        for (int32_t b = d.clip.top >> shift; b <= last; ++b) {
            order_[bandStart_[static_cast<size_t>(b)]++] = static_cast<uint32_t>(i);
        }
    }
    // Placing moved each start to the next band's; band b's drawings now
    // begin where band b - 1's end.
    uint32_t begin = 0;
    for (size_t b = 0; b < bands; ++b) {
        const int32_t top = static_cast<int32_t>(b) << shift;
        const Rect band{0, top, width, std::min(height, top + rows)};
        const uint32_t end = bandStart_[b];
        for (size_t k = begin; k < end;) {
            const Drawing& d = drawings_[order_[k]];
            if (IsRowWise(d)) {
                k = DrawRowWise(k, end, band, pixels, width);
            } else {
                Draw(d, band, pixels, width);
                ++k;
            }
        }
        begin = end;
    }
    Clear();
}

}  // namespace raster
