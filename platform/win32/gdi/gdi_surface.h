// GdiSurface: the DrawSurface on real GDI. Every operation is the GDI call it
// is named after, on a memory device context holding a top-down 32-bit DIB
// section the size of the client area; the window copies it to the screen
// in one BitBlt. Pixels are 0x00RRGGBB.
#pragma once

#include "platform/win32/windows_api.h"

#include <cstdint>
#include <map>
#include <string_view>
#include <tuple>

#include "host/draw_surface.h"
#include "host/pixel_canvas.h"

class GdiSurface : public DrawSurface, public PixelCanvas {
  public:
    GdiSurface(int32_t width, int32_t height);
    ~GdiSurface() override;
    GdiSurface(const GdiSurface&) = delete;
    GdiSurface& operator=(const GdiSurface&) = delete;

    // A new bitmap of the size (contents undefined) and the default state.
    void Resize(int32_t width, int32_t height);
    DrawSurface& Surface() override { return *this; }
    int32_t Width() const override { return width_; }
    int32_t Height() const override { return height_; }
    // 0x00RRGGBB.
    uint32_t PixelOf(Colorref colour) const override;
    uint32_t* FinishedPixels() override { return MutablePixels(); }
    // Through Windows Imaging Component, the platform's own codec.
    bool WritePng(const std::string& path, std::optional<Colorref> transparentKey,
                  std::string& error) override;
    // Top-down rows of 0x00RRGGBB; GDI has finished drawing when this returns.
    const uint32_t* Pixels() const;
    uint32_t* MutablePixels() { return const_cast<uint32_t*>(Pixels()); }
    Colorref GetPixel(int32_t x, int32_t y) const;
    HDC Dc() const { return dc_; }

    void SelectObject(const Pen& pen) override;
    void SelectObject(const Brush& brush) override;
    void SelectObject(const Font& font) override;
    void SetTextColor(Colorref color) override;
    void SetTextAlign(uint32_t align) override;
    void SetBkMode(int32_t mode) override;
    void SelectClipRgn(const Region& region) override;

    void FillRect(const Rect& rect, const Brush& brush) override;
    void FrameRect(const Rect& rect, const Brush& brush) override;
    void MoveTo(int32_t x, int32_t y) override;
    void LineTo(int32_t x, int32_t y) override;
    void SetPixel(int32_t x, int32_t y, Colorref color) override;
    void Rectangle(int32_t left, int32_t top, int32_t right, int32_t bottom) override;
    void Ellipse(int32_t left, int32_t top, int32_t right, int32_t bottom) override;

    void BeginPath() override;
    void EndPath() override;
    void StrokePath() override;
    void StrokeAndFillPath() override;

    void TextOut(int32_t x, int32_t y, std::string_view text) override;

  private:
    HBRUSH BrushOf(Colorref color);
    void ReleaseBitmap();

    HDC dc_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ originalBitmap_ = nullptr;
    HGDIOBJ originalPen_ = nullptr;
    HGDIOBJ originalBrush_ = nullptr;
    HGDIOBJ originalFont_ = nullptr;
    void* bits_ = nullptr;
    int32_t width_ = 0;
    int32_t height_ = 0;
    // Drawing objects live as long as the surface; a paint uses a handful.
    std::map<std::tuple<int32_t, int32_t, Colorref>, HPEN> pens_;
    std::map<Colorref, HBRUSH> brushes_;
    std::map<std::tuple<int32_t, int32_t, std::string>, HFONT> fonts_;
};
