// RasterSurface: a DrawSurface over a 32-bit W x H pixel buffer that keeps
// GDI's pixel rules. Pixels are stored as 0xFFRRGGBB.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "host/draw_surface.h"
#include "host/pixel_canvas.h"
#include "platform/raster/drawing_queue.h"

class RasterSurface : public DrawSurface, public PixelCanvas {
  public:
    RasterSurface(int32_t width, int32_t height);

    // Resizes the buffer (contents undefined) and resets the drawing state.
    void Resize(int32_t width, int32_t height);
    DrawSurface& Surface() override { return *this; }
    int32_t Width() const override { return width_; }
    int32_t Height() const override { return height_; }
    uint32_t PixelOf(Colorref colour) const override { return ToPixel(colour); }
    uint32_t* FinishedPixels() override { return Buffer(); }
    bool WritePng(const std::string& path, std::optional<Colorref> transparentKey,
                  std::string& error) override;
    // The pixels once every waiting drawing is done (not const: it does
    // them).
    const uint32_t* Pixels() { return Buffer(); }
    uint32_t* MutablePixels() { return Buffer(); }
    Colorref GetPixel(int32_t x, int32_t y);
    // A colour as the buffer stores it.
    static uint32_t ToPixel(Colorref color);
    // The whole buffer as a rectangle.
    Rect Bounds() const { return Rect{0, 0, width_, height_}; }

    void SelectObject(const Pen& pen) override { pen_ = pen; }
    void SelectObject(const Brush& brush) override { brush_ = brush; }
    void SelectObject(const Font& font) override { font_ = font; }
    void SetTextColor(Colorref color) override { textColor_ = color; }
    void SetTextAlign(uint32_t align) override { textAlign_ = align; }
    void SetBkMode(int32_t mode) override { bkMode_ = mode; }
    void SelectClipRgn(const Region& region) override;
    // Limits every drawing to `limit`, whatever clip is selected, as a
    // window's update region limits its painting; Resize lifts it.
    void SetPaintLimit(const Rect& limit);

    void FillRect(const Rect& rect, const Brush& brush) override;
    void FrameRect(const Rect& rect, const Brush& brush) override;
    void MoveTo(int32_t x, int32_t y) override;
    void LineTo(int32_t x, int32_t y) override;
    void SetPixel(int32_t x, int32_t y, Colorref color) override;
    void SetPixelGrid(std::span<const int32_t> xs, std::span<const int32_t> ys,
                      Colorref color) override;
    void Rectangle(int32_t left, int32_t top, int32_t right, int32_t bottom) override;
    void Ellipse(int32_t left, int32_t top, int32_t right, int32_t bottom) override;

    void BeginPath() override;
    void EndPath() override;
    void StrokePath() override;
    void StrokeAndFillPath() override;

    void TextOut(int32_t x, int32_t y, std::string_view text) override;

  private:
    struct Figure {
        std::vector<Point> points;
        bool closed = false;
        bool ellipse = false;
        // An ellipse of a path, flattened into `points` when the path is
        // drawn, under the clip of that moment.
        bool curve = false;
        Rect box;
    };

    // The buffer, with every waiting drawing done.
    uint32_t* Buffer() {
        if (!waiting_.Empty()) {
            waiting_.Run(pixels_.data());
        }
        return pixels_.data();
    }
    // Runs the queue when it can take no more (with `gridLines` more grid
    // lines).
    void MakeRoom(size_t gridLines = 0);
    // Queues a drawing whose clip lies inside the buffer.
    void Wait(const raster::Drawing& drawing);

    void FillClipped(Rect rect, uint32_t pixel);
    // Flattens the path's ellipses; the parts outside the clip are left
    // out where that changes no pixel.
    void FlattenCurves();
    void StrokeSegment(Point from, Point to);
    void StrokeEllipse(const Rect& box);
    void WaitEllipse(raster::Drawing::Kind kind, const Rect& box, uint32_t pixel);
    void StrokeFigure(const Figure& figure, bool close);
    void FillFigures(const std::vector<Figure>& figures);
    Figure& OpenFigure();

    int32_t width_ = 0;
    int32_t height_ = 0;
    std::vector<uint32_t> pixels_;
    raster::DrawingQueue waiting_;
    Rect clip_;
    Rect selected_;  // the clip as selected, before the paint limit
    Rect limit_;

    Pen pen_;
    Brush brush_{Rgb(255, 255, 255)};
    Font font_;
    Colorref textColor_ = 0;
    Colorref bkColor_ = Rgb(255, 255, 255);
    uint32_t textAlign_ = kTaLeft | kTaTop;
    int32_t bkMode_ = kOpaque;
    Point position_;

    bool pathOpen_ = false;
    std::vector<Figure> path_;
};
