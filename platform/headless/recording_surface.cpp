/*
 * Turns drawing calls into lines of text and draws nothing. An override builds its argument text
 * with ColorText, RectText and Ints, puts the call's name in front and hands the line to Log, so
 * the log's order is the call order. The three Create methods also pass on to the base class,
 * because the painter needs the object they return for its later calls.
 */
#include "platform/headless/recording_surface.h"

#include <cstdio>

// Three-digit parts, as in "rgb(255,255,255)", take 17 bytes with the terminator, and snprintf
// cuts a longer text instead of overrunning the buffer.
std::string ColorText(Colorref c) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "rgb(%u,%u,%u)", RedOf(c), GreenOf(c), BlueOf(c));
    return buffer;
}

// Writes the four edges, not a width and height: left 10, top 20, right 110, bottom 70 gives
// "10,20,110,70".
std::string RectText(const Rect& r) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%d,%d,%d,%d", r.left, r.top, r.right, r.bottom);
    return buffer;
}

namespace {

// Elements are int64_t so that both int32_t and uint32_t arguments fit in a braced list without a
// narrowing error.
std::string Ints(std::initializer_list<int64_t> values) {
    std::string text;
    for (int64_t v : values) {
        // std::to_string never returns an empty text, so only the first value goes without a
        // comma.
        if (!text.empty()) {
            text += ',';
        }
        text += std::to_string(v);
    }
    return text;
}

}  // namespace

Pen RecordingSurface::CreatePen(int32_t style, int32_t width, Colorref color) {
    Log("CreatePen(" + Ints({style, width}) + "," + ColorText(color) + ")");
    return DrawSurface::CreatePen(style, width, color);
}

Brush RecordingSurface::CreateSolidBrush(Colorref color) {
    Log("CreateSolidBrush(" + ColorText(color) + ")");
    return DrawSurface::CreateSolidBrush(color);
}

Region RecordingSurface::CreateRectRgnIndirect(const Rect& rect) {
    Log("CreateRectRgnIndirect(" + RectText(rect) + ")");
    return DrawSurface::CreateRectRgnIndirect(rect);
}

// The overloads log different names, since "SelectObject" alone would not tell a pen from a brush
// or a font.
void RecordingSurface::SelectObject(const Pen& pen) {
    Log("SelectPen(" + Ints({pen.style, pen.width}) + "," + ColorText(pen.color) + ")");
}

void RecordingSurface::SelectObject(const Brush& brush) {
    Log("SelectBrush(" + ColorText(brush.color) + ")");
}

void RecordingSurface::SelectObject(const Font& font) {
    Log("SelectFont(" + font.face + "," + Ints({font.height, font.escapement}) + ")");
}

void RecordingSurface::SetTextColor(Colorref color) {
    Log("SetTextColor(" + ColorText(color) + ")");
}

void RecordingSurface::SetTextAlign(uint32_t align) {
    Log("SetTextAlign(" + Ints({align}) + ")");
}

void RecordingSurface::SetBkMode(int32_t mode) {
    Log("SetBkMode(" + Ints({mode}) + ")");
}

void RecordingSurface::SelectClipRgn(const Region& region) {
    Log("SelectClipRgn(" + RectText(region.rect) + ")");
}

void RecordingSurface::FillRect(const Rect& rect, const Brush& brush) {
    Log("FillRect(" + RectText(rect) + "," + ColorText(brush.color) + ")");
}

void RecordingSurface::FrameRect(const Rect& rect, const Brush& brush) {
    Log("FrameRect(" + RectText(rect) + "," + ColorText(brush.color) + ")");
}

void RecordingSurface::MoveTo(int32_t x, int32_t y) {
    Log("MoveTo(" + Ints({x, y}) + ")");
}

// Only the end point is known here; the start is the point of the MoveTo or LineTo line before it.
void RecordingSurface::LineTo(int32_t x, int32_t y) {
    Log("LineTo(" + Ints({x, y}) + ")");
}

void RecordingSurface::SetPixel(int32_t x, int32_t y, Colorref color) {
    Log("SetPixel(" + Ints({x, y}) + "," + ColorText(color) + ")");
}

void RecordingSurface::Rectangle(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    Log("Rectangle(" + Ints({left, top, right, bottom}) + ")");
}

void RecordingSurface::Ellipse(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    Log("Ellipse(" + Ints({left, top, right, bottom}) + ")");
}

void RecordingSurface::BeginPath() {
    Log("BeginPath()");
}
void RecordingSurface::EndPath() {
    Log("EndPath()");
}
void RecordingSurface::StrokePath() {
    Log("StrokePath()");
}
void RecordingSurface::StrokeAndFillPath() {
    Log("StrokeAndFillPath()");
}

// The view is copied into a string because it need not end in a null character.
void RecordingSurface::TextOut(int32_t x, int32_t y, std::string_view text) {
    Log("TextOut(" + Ints({x, y}) + ",\"" + std::string(text) + "\")");
}
