// DrawSurface: the drawing operations every painter uses, named after the
// GDI calls they stand for. Coordinates are client pixels; rectangles are
// right- and bottom-exclusive.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "common/geometry.h"

// Pen styles.
inline constexpr int32_t kPsSolid = 0;
inline constexpr int32_t kPsDot = 2;

// Text alignment bits.
inline constexpr uint32_t kTaLeft = 0;
inline constexpr uint32_t kTaTop = 0;
inline constexpr uint32_t kTaRight = 2;
inline constexpr uint32_t kTaCenter = 6;
inline constexpr uint32_t kTaBottom = 8;
inline constexpr uint32_t kTaBaseline = 24;

// Background modes.
inline constexpr int32_t kTransparent = 1;
inline constexpr int32_t kOpaque = 2;

struct Pen {
    int32_t style = kPsSolid;
    int32_t width = 1;
    Colorref color = 0;
    friend bool operator==(const Pen&, const Pen&) = default;
};

struct Brush {
    Colorref color = 0;
    friend bool operator==(const Brush&, const Brush&) = default;
};

struct Region {
    Rect rect;
    friend bool operator==(const Region&, const Region&) = default;
};

// A logical font as the window creates it: height in pixels (negative:
// character height), escapement in tenths of a degree, face name.
struct Font {
    int32_t height = -10;
    int32_t escapement = 0;
    std::string face = "Tahoma";
    friend bool operator==(const Font&, const Font&) = default;
};

class DrawSurface {
  public:
    virtual ~DrawSurface() = default;

    // Drawing objects are plain values; creating one draws nothing.
    virtual Pen CreatePen(int32_t style, int32_t width, Colorref color) {
        return Pen{style, width, color};
    }
    virtual Brush CreateSolidBrush(Colorref color) { return Brush{color}; }
    virtual Region CreateRectRgnIndirect(const Rect& rect) { return Region{rect}; }

    virtual void SelectObject(const Pen& pen) = 0;
    virtual void SelectObject(const Brush& brush) = 0;
    virtual void SelectObject(const Font& font) = 0;
    virtual void SetTextColor(Colorref color) = 0;
    virtual void SetTextAlign(uint32_t align) = 0;
    virtual void SetBkMode(int32_t mode) = 0;
    virtual void SelectClipRgn(const Region& region) = 0;

    virtual void FillRect(const Rect& rect, const Brush& brush) = 0;
    virtual void FrameRect(const Rect& rect, const Brush& brush) = 0;
    virtual void MoveTo(int32_t x, int32_t y) = 0;
    virtual void LineTo(int32_t x, int32_t y) = 0;
    virtual void SetPixel(int32_t x, int32_t y, Colorref color) = 0;
    // A grid of dots in one colour: the pixel at every (x, y) with x from
    // xs and y from ys, set as SetPixel sets it, column by column.
    virtual void SetPixelGrid(std::span<const int32_t> xs, std::span<const int32_t> ys,
                              Colorref color) {
        for (const int32_t x : xs) {
            for (const int32_t y : ys) {
                SetPixel(x, y, color);
            }
        }
    }
    virtual void Rectangle(int32_t left, int32_t top, int32_t right, int32_t bottom) = 0;
    virtual void Ellipse(int32_t left, int32_t top, int32_t right, int32_t bottom) = 0;

    virtual void BeginPath() = 0;
    virtual void EndPath() = 0;
    virtual void StrokePath() = 0;
    virtual void StrokeAndFillPath() = 0;

    virtual void TextOut(int32_t x, int32_t y, std::string_view text) = 0;
};
