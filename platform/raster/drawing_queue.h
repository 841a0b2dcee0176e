// The software raster's drawings wait in a queue and are done together,
// band by band: each band of rows, small enough to stay in the processor's
// cache, takes its share of every waiting drawing, in the order drawn (or
// in another order among drawings of one colour, which set the same pixels
// whatever their order). A pixel then ends in the colour that drawing at
// once gives, so the picture is the same; but the buffer is walked once
// instead of once per drawing, and a slanted or vertical line no longer
// misses the cache at every pixel.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "common/geometry.h"

namespace raster {

struct Glyph;

// What a drawing draws, named by its kind.
struct LinePayload {
    Point from;
    Point to;  // never drawn
};
struct EllipsePayload {
    Rect box;  // right and bottom exclusive
};
struct PixelsPayload {
    int32_t first;  // the places [first, end) in the queue's pixel list
    int32_t end;
};
struct GlyphPayload {
    Point topLeft;  // of the glyph's bitmap
    int32_t glyph;  // its place in the queue's glyph list
};
struct GridPayload {
    int32_t columns;  // the columns [columns, columns + columnCount) of the grid lines
    int32_t columnCount;
    int32_t rows;  // the rows likewise
    int32_t rowCount;
};

struct Drawing {
    enum class Kind : uint8_t {
        Fill,
        Line,
        DottedLine,
        EllipseFill,
        EllipseOutline,
        Pixels,
        Glyph,
        Grid,
    };
    Kind kind;
    uint32_t pixel;
    // Every pixel of the drawing lies inside; a fill is this rectangle.
    Rect clip;
    // The payload of the kind (a fill has none).
    union {
        LinePayload line{};  // Line, DottedLine
        EllipsePayload ellipse;
        PixelsPayload pixels;
        GlyphPayload glyph;
        GridPayload grid;
    };

    static Drawing Fill(uint32_t pixel, const Rect& clip) {
        return Drawing{Kind::Fill, pixel, clip, {}};
    }
    static Drawing Line(Kind kind, uint32_t pixel, const Rect& clip, Point from, Point to) {
        Drawing d{kind, pixel, clip, {}};
        d.line = LinePayload{from, to};
        return d;
    }
    static Drawing Ellipse(Kind kind, uint32_t pixel, const Rect& clip, const Rect& box) {
        Drawing d{kind, pixel, clip, {}};
        d.ellipse = EllipsePayload{box};
        return d;
    }
    static Drawing Pixels(uint32_t pixel, const Rect& clip, int32_t first, int32_t end) {
        Drawing d{Kind::Pixels, pixel, clip, {}};
        d.pixels = PixelsPayload{first, end};
        return d;
    }
    static Drawing GlyphAt(uint32_t pixel, const Rect& clip, Point topLeft, int32_t glyph) {
        Drawing d{Kind::Glyph, pixel, clip, {}};
        d.glyph = GlyphPayload{topLeft, glyph};
        return d;
    }
    static Drawing Grid(uint32_t pixel, const Rect& clip, const GridPayload& grid) {
        Drawing d{Kind::Grid, pixel, clip, {}};
        d.grid = grid;
        return d;
    }
};

class DrawingQueue {
  public:
    // Beyond this many waiting drawings or single pixels, or drawings counted
    // once in every band they reach, the queue must be run before more are
    // added: its memory and the work of one run stay bounded whatever is
    // drawn.
    static constexpr size_t kMaxWaiting = size_t{1} << 17;
    static constexpr size_t kMaxBandEntries = size_t{1} << 20;

    // Rows in a band of a buffer this wide: 1 << BandShift(width).
    static int32_t BandShift(int32_t width);

    // The buffer's size; empties the queue.
    void SetSize(int32_t width, int32_t height);
    bool Empty() const { return drawings_.empty(); }
    // `more`: grid lines about to be added.
    bool Full(size_t more = 0) const {
        return drawings_.size() >= kMaxWaiting || places_.size() >= kMaxWaiting ||
               gridLines_.size() + more > kMaxWaiting || entries_ >= kMaxBandEntries;
    }
    void Add(const Drawing& drawing);
    // A single pixel inside the buffer. Pixels set one after another in one
    // colour, each on the row of the one before or below it (a column of
    // dots), wait as one drawing.
    void AddPixel(Point at, uint32_t pixel);
    // A glyph's set pixels with the bitmap's top-left pixel at (left, top),
    // those inside `clip` (inside the buffer) only. The glyph must outlive
    // the queue's next run.
    void AddGlyph(const Glyph& glyph, int64_t left, int64_t top, const Rect& clip, uint32_t pixel);
    // Dots at every (x, y) with x from xs and y from ys that lie inside
    // `clip` (inside the buffer), drawn row by row.
    void AddGrid(std::span<const int32_t> xs, std::span<const int32_t> ys, const Rect& clip,
                 uint32_t pixel);
    void Clear();
    // Does every waiting drawing on the buffer and empties the queue. Every
    // drawing's clip must lie inside the buffer.
    void Run(uint32_t* pixels);

  private:
    // Fills and vertical lines that follow one another in a band are drawn
    // row by row together: each row is then written while it is in the
    // first-level cache, instead of once per drawing.
    struct Column {
        int32_t x;
        uint32_t pixel;
    };
    // A fill's span of each of its rows, or vertical lines drawn on the same
    // rows with the same pattern.
    struct RowPart {
        int32_t top;
        int32_t bottom;
        bool fill;
        int32_t left;  // a fill's columns [left, right)
        int32_t right;
        uint32_t pixel;
        uint32_t rows;  // lines: bit r set where drawn on rows y with y % 6 == r
        size_t first;   // lines: columns [first, end) of columns_
        size_t end;
    };
    // Draws the band's drawings from order_[k] on that are fills or vertical
    // lines, with those of the fills' and lines' colour among them; returns
    // the index after them.
    size_t DrawRowWise(size_t k, size_t end, const Rect& band, uint32_t* pixels, int32_t width);
    // Draws the part of one drawing that lies in `area`, a band after the
    // ones it was drawn in before.
    void Draw(const Drawing& drawing, const Rect& area, uint32_t* pixels, int32_t width) const;

    // The bands a drawing reaches.
    size_t Bands(const Rect& clip) const {
        return static_cast<size_t>(((clip.bottom - 1) >> shift_) - (clip.top >> shift_) + 1);
    }

    int32_t width_ = 0;
    int32_t height_ = 0;
    int32_t shift_ = 0;  // rows per band: 1 << shift_
    size_t entries_ = 0;
    std::vector<Drawing> drawings_;
    std::vector<Point> places_;  // of single pixels, by rows in each drawing
    std::vector<const Glyph*> glyphs_;
    std::vector<int32_t> gridLines_;  // a grid's columns, then its rows
    // Kept between runs, so a repaint allocates nothing once warm.
    std::vector<uint32_t> bandStart_;
    std::vector<uint32_t> order_;
    std::vector<Column> columns_;
    std::vector<RowPart> parts_;
    std::vector<uint32_t> deferred_;  // drawings a row-wise pass went past
};

}  // namespace raster
