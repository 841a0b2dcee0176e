// Fonts for the software raster: faces found through fontconfig, glyphs
// rendered by FreeType without antialiasing and cached once per font.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace raster {

struct Glyph {
    int32_t left = 0;  // bitmap origin right of the pen position
    int32_t top = 0;   // bitmap top above the baseline
    int32_t width = 0;
    int32_t rows = 0;
    int32_t advance = 0;  // whole pixels the pen moves on after this glyph
    // Whole pixels the glyph counts for in the text's width (GDI's text
    // extent), which places aligned text: the hinted outline's advance,
    // also where an embedded bitmap moves the pen by its own.
    int32_t extent = 0;
    std::vector<uint8_t> coverage;  // width * rows, 1 where the glyph is set
};

class GlyphFont {
  public:
    ~GlyphFont();
    GlyphFont(const GlyphFont&) = delete;
    GlyphFont& operator=(const GlyphFont&) = delete;

    // The glyph as horizontal text shows it, or (upward) as text running
    // upward does: rendered from the outline turned a quarter left, as GDI
    // renders an escapement of 900. An upward glyph's bitmap is in device
    // orientation: `left` right of the pen, `top` above it.
    const Glyph& GetGlyph(uint8_t character, bool upward = false);
    int32_t Ascent() const { return ascent_; }
    int32_t Descent() const { return descent_; }
    const std::string& Family() const { return family_; }
    const std::string& File() const { return file_; }

  private:
    friend class FontCache;
    GlyphFont() = default;
    void* face_ = nullptr;  // FT_Face
    int32_t ascent_ = 0;
    int32_t descent_ = 0;
    std::string family_;
    std::string file_;
    std::unordered_map<uint8_t, Glyph> glyphs_;
    std::unordered_map<uint8_t, Glyph> upwardGlyphs_;
};

// Process-wide: one FreeType library, one face per (name, height).
class FontCache {
  public:
    static FontCache& Instance();
    // The font for a face name and a logical height (negative: character
    // height; positive: cell height). Null when no usable face exists at all.
    GlyphFont* Get(const std::string& face, int32_t height);

  private:
    FontCache();
    ~FontCache();
    std::unique_ptr<GlyphFont> Open(const std::string& face, int32_t height);

    void* library_ = nullptr;  // FT_Library
    std::unordered_map<std::string, std::unique_ptr<GlyphFont>> fonts_;
};

}  // namespace raster
