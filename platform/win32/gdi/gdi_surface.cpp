/*
 * Draws through GDI into a bitmap in memory whose pixels can also be read directly. The
 * constructor creates the device context and saves its initial pen, brush and font; Resize then
 * supplies the bitmap and resets the drawing state, and can be called again for a new size. Pens,
 * brushes and fonts are created on first use, kept in maps by their properties, and deleted by the
 * destructor. Reads of the pixels go through Pixels, which first makes GDI finish its queued work.
 */
#include "platform/win32/gdi/gdi_surface.h"

#include "platform/win32/gdi/png_wic.h"

#include <string>

// The initial objects must be saved before Resize, which selects them again as part of the default
// state.
GdiSurface::GdiSurface(int32_t width, int32_t height) : dc_(CreateCompatibleDC(nullptr)) {
    originalPen_ = ::GetCurrentObject(dc_, OBJ_PEN);
    originalBrush_ = ::GetCurrentObject(dc_, OBJ_BRUSH);
    originalFont_ = ::GetCurrentObject(dc_, OBJ_FONT);
    Resize(width, height);
}

// A GDI object must not be deleted while it is selected into a device context, so the initial
// objects go back first. The cached ones can then be deleted, and the context goes last.
GdiSurface::~GdiSurface() {
    ::SelectObject(dc_, originalPen_);
    ::SelectObject(dc_, originalBrush_);
    ::SelectObject(dc_, originalFont_);
    ReleaseBitmap();
    for (auto& [key, pen] : pens_) {
        DeleteObject(pen);
    }
    for (auto& [key, brush] : brushes_) {
        DeleteObject(brush);
    }
    for (auto& [key, font] : fonts_) {
        DeleteObject(font);
    }
    DeleteDC(dc_);
}

// Puts the context's own bitmap back before deleting ours. The pixel memory belongs to the DIB
// section, so pointers obtained from Pixels are invalid after this. Does nothing before the first
// Resize.
void GdiSurface::ReleaseBitmap() {
    if (bitmap_ != nullptr) {
        ::SelectObject(dc_, originalBitmap_);
        DeleteObject(bitmap_);
        bitmap_ = nullptr;
        bits_ = nullptr;
    }
}

void GdiSurface::Resize(int32_t width, int32_t height) {
    ReleaseBitmap();
    // Negative sizes count as 0. The bitmap is still at least 1 by 1, because a DIB section cannot
    // be empty: Resize(0, 50) reports a width of 0 but holds a bitmap of 1 by 50.
    width_ = width > 0 ? width : 0;
    height_ = height > 0 ? height : 0;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width_ > 0 ? width_ : 1;
    info.bmiHeader.biHeight = -(height_ > 0 ? height_ : 1);  // top-down rows
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits_, nullptr, 0);
    // Kept for ReleaseBitmap, which must select it again before this bitmap can be deleted.
    originalBitmap_ = ::SelectObject(dc_, bitmap_);
    // The default state of a new device context.
    ::SelectObject(dc_, originalPen_);
    ::SelectObject(dc_, originalBrush_);
    ::SelectObject(dc_, originalFont_);
    ::SelectClipRgn(dc_, nullptr);
    ::SetTextColor(dc_, RGB(0, 0, 0));
    ::SetBkColor(dc_, RGB(255, 255, 255));
    ::SetBkMode(dc_, OPAQUE);
    ::SetTextAlign(dc_, TA_LEFT | TA_TOP);
    ::MoveToEx(dc_, 0, 0, nullptr);
}

const uint32_t* GdiSurface::Pixels() const {
    // GDI may batch drawing calls; without the flush the memory could lack the latest ones.
    GdiFlush();
    return static_cast<const uint32_t*>(bits_);
}

// A Colorref has red in its low byte, a pixel has blue there: the colour 0x00563412 becomes the
// pixel 0x00123456.
uint32_t GdiSurface::PixelOf(Colorref colour) const {
    return (static_cast<uint32_t>(RedOf(colour)) << 16) |
           (static_cast<uint32_t>(GreenOf(colour)) << 8) | BlueOf(colour);
}

bool GdiSurface::WritePng(const std::string& path, std::optional<Colorref> transparentKey,
                          std::string& error) {
    return WritePngWic(Pixels(), width_, height_, path, transparentKey, error);
}

// Outside the surface the result is 0xFFFFFFFF, which is no colour because the top byte of a
// colour is zero. Each call inside it flushes GDI, so loops over many pixels are better served by
// one call of Pixels.
Colorref GdiSurface::GetPixel(int32_t x, int32_t y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return 0xFFFFFFFFu;
    }
    // Rows of 32-bit pixels need no padding, so the stride equals the width: with a width of 100,
    // the point (5, 2) is at index 205.
    const uint32_t p = Pixels()[static_cast<size_t>(y) * width_ + x];
    return Rgb(static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8),
               static_cast<uint8_t>(p));
}

void GdiSurface::SelectObject(const Pen& pen) {
    // The map adds a null handle for a new key, and the reference lets the created pen be stored
    // in place. If creation fails the entry stays null, and the next use tries again.
    HPEN& handle = pens_[{pen.style, pen.width, pen.color}];
    if (handle == nullptr) {
        handle = ::CreatePen(pen.style, pen.width, pen.color);
    }
    ::SelectObject(dc_, handle);
}

// The brush remains owned by the cache; callers must not delete it.
HBRUSH GdiSurface::BrushOf(Colorref color) {
    HBRUSH& handle = brushes_[color];
    if (handle == nullptr) {
        handle = ::CreateSolidBrush(color);
    }
    return handle;
}

void GdiSurface::SelectObject(const Brush& brush) {
    ::SelectObject(dc_, BrushOf(brush.color));
}

// Height, escapement and face form the whole key because the other arguments are fixed. A property
// that starts to vary must join the key, or fonts that differ in it would share one handle.
void GdiSurface::SelectObject(const Font& font) {
    HFONT& handle = fonts_[{font.height, font.escapement, font.face}];
    if (handle == nullptr) {
        // Without antialiasing, glyph edges are not blended with the background, so text adds no
        // in-between colours.
        handle = ::CreateFontA(font.height, 0, font.escapement, 0, FW_DONTCARE, FALSE, FALSE, FALSE,
                               DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                               NONANTIALIASED_QUALITY, VARIABLE_PITCH, font.face.c_str());
    }
    ::SelectObject(dc_, handle);
}

void GdiSurface::SetTextColor(Colorref color) {
    ::SetTextColor(dc_, color);
}

void GdiSurface::SetTextAlign(uint32_t align) {
    ::SetTextAlign(dc_, align);
}

void GdiSurface::SetBkMode(int32_t mode) {
    ::SetBkMode(dc_, mode);
}

// Replaces the previous clip region instead of narrowing it. The context takes a copy, which is
// why the region can be deleted at once.
void GdiSurface::SelectClipRgn(const Region& region) {
    const RECT r{region.rect.left, region.rect.top, region.rect.right, region.rect.bottom};
    const HRGN rgn = ::CreateRectRgnIndirect(&r);
    ::SelectClipRgn(dc_, rgn);
    DeleteObject(rgn);
}

// The right and bottom edges are not filled: a rectangle from 0 to 10 covers pixels 0 to 9. The
// brush is passed directly, so the selected one does not change.
void GdiSurface::FillRect(const Rect& rect, const Brush& brush) {
    const RECT r{rect.left, rect.top, rect.right, rect.bottom};
    ::FillRect(dc_, &r, BrushOf(brush.color));
}

void GdiSurface::FrameRect(const Rect& rect, const Brush& brush) {
    const RECT r{rect.left, rect.top, rect.right, rect.bottom};
    ::FrameRect(dc_, &r, BrushOf(brush.color));
}

void GdiSurface::MoveTo(int32_t x, int32_t y) {
    ::MoveToEx(dc_, x, y, nullptr);
}

// GDI leaves out the end point itself but moves the current position there, so joined segments do
// not draw the shared point twice.
void GdiSurface::LineTo(int32_t x, int32_t y) {
    ::LineTo(dc_, x, y);
}

void GdiSurface::SetPixel(int32_t x, int32_t y, Colorref color) {
    ::SetPixel(dc_, x, y, color);
}

void GdiSurface::Rectangle(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    ::Rectangle(dc_, left, top, right, bottom);
}

void GdiSurface::Ellipse(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    ::Ellipse(dc_, left, top, right, bottom);
}

void GdiSurface::BeginPath() {
    ::BeginPath(dc_);
}

void GdiSurface::EndPath() {
    ::EndPath(dc_);
}

void GdiSurface::StrokePath() {
    ::StrokePath(dc_);
}

// Closes open figures, then draws with the selected pen and fills with the selected brush. The
// path is used up, so another shape needs a new BeginPath.
void GdiSurface::StrokeAndFillPath() {
    ::StrokeAndFillPath(dc_);
}

// The length is passed along, so the view needs no terminating null.
void GdiSurface::TextOut(int32_t x, int32_t y, std::string_view text) {
    ::TextOutA(dc_, x, y, text.data(), static_cast<int>(text.size()));
}
