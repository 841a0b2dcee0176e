// A DrawSurface that passes a painter's calls on to another surface but
// leaves out one kind of figure, or keeps only it: for comparing one kind of
// figure between two surfaces. Drawing-state calls always pass.
#pragma once

#include "host/draw_surface.h"
#include "host/pixel_canvas.h"

enum class PictureLayer {
    All,         // everything
    NoEllipses,  // everything but ellipses
    Ellipses,    // the key fill and the ellipses only
};

class LayerSurface : public DrawSurface {
  public:
    LayerSurface(DrawSurface& target, PictureLayer layer) : target_(target), layer_(layer) {}

    void SelectObject(const Pen& pen) override { target_.SelectObject(pen); }
    void SelectObject(const Brush& brush) override { target_.SelectObject(brush); }
    void SelectObject(const Font& font) override { target_.SelectObject(font); }
    void SetTextColor(Colorref color) override { target_.SetTextColor(color); }
    void SetTextAlign(uint32_t align) override { target_.SetTextAlign(align); }
    void SetBkMode(int32_t mode) override { target_.SetBkMode(mode); }
    void SelectClipRgn(const Region& region) override { target_.SelectClipRgn(region); }

    void FillRect(const Rect& rect, const Brush& brush) override {
        // The first fill is the key fill every picture starts with.
        if (Others() || !filled_) {
            target_.FillRect(rect, brush);
        }
        filled_ = true;
    }
    void FrameRect(const Rect& rect, const Brush& brush) override {
        if (Others()) {
            target_.FrameRect(rect, brush);
        }
    }
    void MoveTo(int32_t x, int32_t y) override { target_.MoveTo(x, y); }
    void LineTo(int32_t x, int32_t y) override {
        if (Others()) {
            target_.LineTo(x, y);
        } else {
            target_.MoveTo(x, y);
        }
    }
    void SetPixel(int32_t x, int32_t y, Colorref color) override {
        if (Others()) {
            target_.SetPixel(x, y, color);
        }
    }
    void Rectangle(int32_t left, int32_t top, int32_t right, int32_t bottom) override {
        if (Others()) {
            target_.Rectangle(left, top, right, bottom);
        }
    }
    void Ellipse(int32_t left, int32_t top, int32_t right, int32_t bottom) override {
        if (layer_ != PictureLayer::NoEllipses) {
            target_.Ellipse(left, top, right, bottom);
        }
    }
    void BeginPath() override { target_.BeginPath(); }
    void EndPath() override { target_.EndPath(); }
    void StrokePath() override { target_.StrokePath(); }
    void StrokeAndFillPath() override { target_.StrokeAndFillPath(); }
    void TextOut(int32_t x, int32_t y, std::string_view text) override {
        if (Others()) {
            target_.TextOut(x, y, text);
        }
    }

  private:
    bool Others() const { return layer_ != PictureLayer::Ellipses; }

    DrawSurface& target_;
    PictureLayer layer_;
    bool filled_ = false;
};

// A canvas whose drawings go through a LayerSurface; its pixels are the
// target canvas's own.
class LayerCanvas : public PixelCanvas {
  public:
    LayerCanvas(PixelCanvas& target, PictureLayer layer)
        : target_(target), surface_(target.Surface(), layer) {}
    DrawSurface& Surface() override { return surface_; }
    int32_t Width() const override { return target_.Width(); }
    int32_t Height() const override { return target_.Height(); }
    uint32_t PixelOf(Colorref colour) const override { return target_.PixelOf(colour); }
    uint32_t* FinishedPixels() override { return target_.FinishedPixels(); }
    bool WritePng(const std::string& path, std::optional<Colorref> transparentKey,
                  std::string& error) override {
        return target_.WritePng(path, transparentKey, error);
    }

  private:
    PixelCanvas& target_;
    LayerSurface surface_;
};
