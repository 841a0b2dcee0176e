#include <gtest/gtest.h>

#include "platform/raster/font_cache.h"
#include "raster_support.h"

namespace {

const Font kRulerFont{-10, 0, "Tahoma"};
const Font kRulerFontVertical{-10, 900, "Tahoma"};

// Bounding box of the ink after writing `text` at (x, y).
Rect InkBox(const Font& font, uint32_t align, int32_t x, int32_t y, const char* text) {
    RasterSurface s = BlankSurface(120, 120);
    s.SetBkMode(kTransparent);
    s.SetTextColor(kInk);
    s.SelectObject(font);
    s.SetTextAlign(align);
    s.TextOut(x, y, text);
    Rect box{1000, 1000, -1, -1};
    for (const auto& [px, py] : PixelsOf(s, kInk)) {
        box.left = std::min(box.left, px);
        box.top = std::min(box.top, py);
        box.right = std::max(box.right, px + 1);
        box.bottom = std::max(box.bottom, py + 1);
    }
    EXPECT_EQ(NotBackground(s).size(), PixelsOf(s, kInk).size()) << "transparent: glyphs only";
    return box;
}

}  // namespace

TEST(RasterText, TahomaResolvesAtTenPixels) {
    raster::GlyphFont* font = raster::FontCache::Instance().Get("Tahoma", -10);
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->Family(), "Tahoma") << font->File();
    EXPECT_EQ(font->Ascent(), 10);
    EXPECT_EQ(font->Descent(), 2);
    const raster::Glyph& zero = font->GetGlyph('0');
    EXPECT_EQ(&zero, &font->GetGlyph('0')) << "glyphs are cached";
    EXPECT_GT(zero.advance, 3);
    EXPECT_LE(zero.rows, 10);
    for (uint8_t c : zero.coverage) {
        EXPECT_TRUE(c == 0 || c == 1) << "not antialiased";
    }
}

TEST(RasterText, AlignmentPutsTheReferencePoint) {
    const int32_t x = 60;
    const int32_t y = 60;
    const char* text = "1234";
    {
        const Rect box = InkBox(kRulerFont, kTaLeft | kTaTop, x, y, text);
        EXPECT_GE(box.left, x);
        EXPECT_LE(box.left, x + 1);
        EXPECT_GE(box.top, y);
        EXPECT_LE(box.bottom, y + 12);
    }
    {
        const Rect box = InkBox(kRulerFont, kTaRight | kTaTop, x, y, text);
        EXPECT_LE(box.right, x);
        EXPECT_GE(box.right, x - 2);
        EXPECT_GE(box.top, y);
    }
    {
        const Rect box = InkBox(kRulerFont, kTaBottom | kTaCenter, x, y, text);
        EXPECT_LE(box.bottom, y - 2) << "digits stand on the baseline, above the descent";
        EXPECT_GE(box.top, y - 12);
        EXPECT_LE(std::abs((box.left + box.right) - 2 * x), 2);
    }
    {
        // Running upward: the text's bottom faces right, it is centred on y.
        const Rect box = InkBox(kRulerFontVertical, kTaBottom | kTaCenter, 14, y, text);
        EXPECT_LE(box.right, 14 - 2);
        EXPECT_GE(box.left, 14 - 12);
        EXPECT_LE(std::abs((box.top + box.bottom) - 2 * y), 2);
        EXPECT_GT(box.Height(), box.Width()) << "the text runs along the column";
    }
    {
        const Rect box = InkBox(kRulerFontVertical, kTaLeft | kTaTop, x, y, text);
        EXPECT_LE(box.bottom, y);
        EXPECT_GE(box.bottom, y - 2);
        EXPECT_GE(box.left, x);
        EXPECT_LE(box.right, x + 12);
    }
    {
        const Rect box = InkBox(kRulerFontVertical, kTaRight | kTaTop, x, y, text);
        EXPECT_GE(box.top, y);
        EXPECT_LE(box.top, y + 2);
    }
}

TEST(RasterText, UpwardTextIsTheHorizontalTextTurned) {
    RasterSurface h = BlankSurface(60, 60);
    h.SetBkMode(kTransparent);
    h.SetTextColor(kInk);
    h.SelectObject(kRulerFont);
    h.TextOut(10, 10, "2468");
    RasterSurface v = BlankSurface(60, 60);
    v.SetBkMode(kTransparent);
    v.SetTextColor(kInk);
    v.SelectObject(kRulerFontVertical);
    v.TextOut(10, 50, "2468");
    // A 90-degree counter-clockwise turn about the reference points:
    // horizontal (10 + u, 10 + d) lands on (10 + d, 49 - u).
    PixelSet turned;
    for (const auto& [px, py] : PixelsOf(h, kInk)) {
        turned.insert({10 + (py - 10), 49 - (px - 10)});
    }
    EXPECT_FALSE(turned.empty());
    EXPECT_EQ(PixelsOf(v, kInk), turned);
}
