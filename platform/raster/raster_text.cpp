// Text of the software raster: FreeType glyphs placed by the text alignment,
// horizontal or running upward (escapement 900).
#include "platform/raster/font_cache.h"
#include "platform/raster/raster_surface.h"

void RasterSurface::TextOut(int32_t x, int32_t y, std::string_view text) {
    raster::GlyphFont* font = raster::FontCache::Instance().Get(font_.face, font_.height);
    if (font == nullptr || text.empty()) {
        return;
    }
    const bool upward = font_.escapement == 900;
    int64_t advance = 0;
    for (char c : text) {
        advance += font->GetGlyph(static_cast<uint8_t>(c), upward).extent;
    }
    // The reference point in the text's own coordinates: u along the
    // baseline, d downward from it.
    int64_t refU = 0;
    if ((textAlign_ & kTaCenter) == kTaCenter) {
        refU = advance / 2;
    } else if ((textAlign_ & kTaCenter) == kTaRight) {
        refU = advance;
    }
    int64_t refD = -font->Ascent();
    if ((textAlign_ & kTaBaseline) == kTaBaseline) {
        refD = 0;
    } else if ((textAlign_ & kTaBaseline) == kTaBottom) {
        refD = font->Descent();
    }
    // Maps a text-space pixel (u, d) to its device pixel.
    const auto device = [&](int64_t u, int64_t d) {
        return upward ? Point{static_cast<int32_t>(x + (d - refD)),
                              static_cast<int32_t>(y - (u - refU) - 1)}
                      : Point{static_cast<int32_t>(x + (u - refU)),
                              static_cast<int32_t>(y + (d - refD))};
    };

    if (bkMode_ == kOpaque) {
        const Point a = device(0, -font->Ascent());
        const Point b = device(advance - 1, font->Descent() - 1);
        FillClipped(Rect{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x) + 1,
                         std::max(a.y, b.y) + 1},
                    ToPixel(bkColor_));
    }
    const uint32_t pixel = ToPixel(textColor_);
    int64_t pen = 0;
    for (char c : text) {
        const raster::Glyph& glyph = font->GetGlyph(static_cast<uint8_t>(c), upward);
        // The pen point on the baseline, as a pixel corner.
        const int64_t originX = upward ? x - refD : x + (pen - refU);
        const int64_t originY = upward ? y + refU - pen : y - refD;
        MakeRoom();
        waiting_.AddGlyph(glyph, originX + glyph.left, originY - glyph.top, clip_, pixel);
        pen += glyph.advance;
    }
}
