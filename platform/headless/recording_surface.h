// A DrawSurface that records every call with its arguments as one line of
// text, for exact painter tests. Nothing is drawn.
#pragma once

#include <string>
#include <vector>

#include "host/draw_surface.h"

// Stands in for a real surface so that a test can run a painter and compare what it called, line
// by line. Overrides append to one list through Log, Calls reads that list and Clear empties it
// between runs. The log holds values, not identities: two pens with the same style, width and
// colour leave the same line.
class RecordingSurface : public DrawSurface {
  public:
    // Returns the live list, not a copy: later drawing calls and Clear show through the reference,
    // so copy it to compare two runs.
    const std::vector<std::string>& Calls() const { return calls_; }
    void Clear() { calls_.clear(); }

    Pen CreatePen(int32_t style, int32_t width, Colorref color) override;
    Brush CreateSolidBrush(Colorref color) override;
    Region CreateRectRgnIndirect(const Rect& rect) override;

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
    // Takes the line by value and moves it in, so the temporary texts the overrides build are not
    // copied again.
    void Log(std::string line) { calls_.push_back(std::move(line)); }
    std::vector<std::string> calls_;
};

// Formats used in the log, for building expectations.
std::string ColorText(Colorref color);
std::string RectText(const Rect& rect);
