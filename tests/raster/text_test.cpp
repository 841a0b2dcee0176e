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
        // The turned outline of the last digit may reach a pixel past its end.
        const Rect box = InkBox(kRulerFontVertical, kTaRight | kTaTop, x, y, text);
        EXPECT_GE(box.top, y - 1);
        EXPECT_LE(box.top, y + 2);
    }
}

// GDI, measured on Tahoma at 10 pixels: "t" is 4 pixels wide in the text's
// extent (the hinted outline's advance) but its embedded bitmap moves the
// pen by 3. Alignment uses the extent, the pen the bitmap's advance.
TEST(RasterText, AlignedByTheExtentAdvancedByTheBitmap) {
    const auto ink = [](uint32_t align, int32_t x, const char* text) {
        RasterSurface s = BlankSurface(80, 40);
        s.SetBkMode(kTransparent);
        s.SetTextColor(kInk);
        s.SelectObject(kRulerFont);
        s.SetTextAlign(align);
        s.TextOut(x, 10, text);
        return PixelsOf(s, kInk);
    };
    const raster::Glyph& t = raster::FontCache::Instance().Get("Tahoma", -10)->GetGlyph('t');
    EXPECT_EQ(t.extent, 4);
    EXPECT_EQ(t.advance, 3);
    EXPECT_EQ(ink(kTaRight | kTaTop, 60, "tt"), ink(kTaLeft | kTaTop, 52, "tt"));
    PixelSet two = ink(kTaLeft | kTaTop, 20, "t");
    for (const auto& p : ink(kTaLeft | kTaTop, 23, "t")) {
        two.insert(p);
    }
    EXPECT_EQ(ink(kTaLeft | kTaTop, 20, "tt"), two);
}

// Upward text is drawn from the outline turned a quarter left (not from the
// embedded bitmaps of horizontal text): within a pixel as thick across the
// column as the horizontal text is high, and as long as it is wide.
TEST(RasterText, UpwardTextRunsUpTheColumn) {
    const Rect across = InkBox(kRulerFont, kTaLeft | kTaTop, 10, 10, "2468");
    const Rect up = InkBox(kRulerFontVertical, kTaLeft | kTaTop, 10, 100, "2468");
    EXPECT_LE(std::abs(up.Width() - across.Height()), 1);
    EXPECT_LE(std::abs(up.Height() - across.Width()), 1);
    EXPECT_LE(up.bottom, 100) << "it starts at the reference point and runs up";
}
