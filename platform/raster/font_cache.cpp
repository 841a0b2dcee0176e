/*
 * Turns a face name and height into a sized FreeType face, and characters into one-byte-per-pixel
 * bitmaps. Get looks in the cache and calls Open on a miss; Open asks fontconfig for a file, loads
 * it and works out its metrics, and GetGlyph then renders characters on first use. Fonts and
 * glyphs stay cached until the process-wide cache is destroyed.
 */
#include "platform/raster/font_cache.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include <strings.h>
#include <cmath>
#include <filesystem>

namespace raster {

namespace {

// Debian's fonts-wine ships a Tahoma that fontconfig does not index.
constexpr const char* kWineFontFolder = "/usr/share/wine/fonts";
constexpr const char* kFallbackFace = "DejaVu Sans";

struct Match {
    std::string file;
    int index = 0;
    std::string family;
};

// Fontconfig offers its closest font even for a name it does not know, so true means only that
// some file was found; Open compares the family to learn whether it is the one asked for.
bool FindFace(const std::string& name, Match& match) {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(name.c_str()));
    if (pattern == nullptr) {
        return false;
    }
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* found = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (found == nullptr) {
        return false;
    }
    FcChar8* file = nullptr;
    FcChar8* family = nullptr;
    int index = 0;
    bool ok = FcPatternGetString(found, FC_FILE, 0, &file) == FcResultMatch;
    if (ok) {
        // The strings belong to `found`, so they are copied before it is destroyed.
        match.file = reinterpret_cast<const char*>(file);
        if (FcPatternGetString(found, FC_FAMILY, 0, &family) == FcResultMatch) {
            match.family = reinterpret_cast<const char*>(family);
        }
        if (FcPatternGetInteger(found, FC_INDEX, 0, &index) == FcResultMatch) {
            match.index = index;
        }
    }
    FcPatternDestroy(found);
    return ok;
}

int32_t RoundToInt(double v) {
    return static_cast<int32_t>(std::lround(v));
}

}  // namespace

FontCache& FontCache::Instance() {
    static FontCache cache;
    return cache;
}

FontCache::FontCache() {
    FcInit();
    std::error_code error;
    if (std::filesystem::is_directory(kWineFontFolder, error)) {
        FcConfigAppFontAddDir(nullptr, reinterpret_cast<const FcChar8*>(kWineFontFolder));
    }
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) == 0) {
        library_ = library;
    }
}

FontCache::~FontCache() {
    // Destroying the fonts releases their FreeType faces, which must happen before the library
    // itself is closed.
    fonts_.clear();
    if (library_ != nullptr) {
        FT_Done_FreeType(static_cast<FT_Library>(library_));
    }
}

GlyphFont* FontCache::Get(const std::string& face, int32_t height) {
    const std::string key = face + '\n' + std::to_string(height);
    auto it = fonts_.find(key);
    if (it == fonts_.end()) {
        // A failed Open is stored as null too, so it is not tried again. The fonts live on the
        // heap, so pointers handed out survive a rehash of the map.
        it = fonts_.emplace(key, Open(face, height)).first;
    }
    return it->second.get();
}

std::unique_ptr<GlyphFont> FontCache::Open(const std::string& face, int32_t height) {
    if (library_ == nullptr) {
        return nullptr;
    }
    Match match;
    // A substitute offered for an unknown name is turned down in favour of the fallback face,
    // whose own match is taken whatever its family.
    const bool exact = FindFace(face, match) && strcasecmp(match.family.c_str(), face.c_str()) == 0;
    if (!exact && !FindFace(kFallbackFace, match)) {
        return nullptr;
    }
    FT_Face ftFace = nullptr;
    if (FT_New_Face(static_cast<FT_Library>(library_), match.file.c_str(), match.index, &ftFace) !=
        0) {
        return nullptr;
    }
    std::unique_ptr<GlyphFont> font(new GlyphFont());
    font->face_ = ftFace;
    font->family_ = match.family;
    font->file_ = match.file;

    // Windows metrics: ascent and descent from the OS/2 table's win values.
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(ftFace, FT_SFNT_OS2));
    const double unitsPerEm = ftFace->units_per_EM > 0 ? ftFace->units_per_EM : 2048;
    const double winAscent = os2 != nullptr ? os2->usWinAscent : ftFace->ascender;
    const double winDescent = os2 != nullptr ? os2->usWinDescent : -ftFace->descender;
    double emPixels = std::abs(height);
    if (height > 0 && winAscent + winDescent > 0) {
        // A positive height covers ascent plus descent, so the em is smaller: height 24 with 1000
        // units per em, ascent 900 and descent 300 gives 20 pixels, then an ascent of 18 and a
        // descent of 6.
        emPixels = height * unitsPerEm / (winAscent + winDescent);
    }
    if (emPixels < 1) {
        emPixels = 1;
    }
    FT_Set_Pixel_Sizes(ftFace, 0, static_cast<FT_UInt>(std::lround(emPixels)));
    font->ascent_ = RoundToInt(winAscent * emPixels / unitsPerEm);
    font->descent_ = RoundToInt(winDescent * emPixels / unitsPerEm);
    return font;
}

GlyphFont::~GlyphFont() {
    if (face_ != nullptr) {
        FT_Done_Face(static_cast<FT_Face>(face_));
    }
}

// Loads the glyph twice, first for its measured width and then for its bitmap. A glyph that fails
// to load is cached empty, and returned references stay valid as the map grows.
const Glyph& GlyphFont::GetGlyph(uint8_t character, bool upward) {
    auto& cache = upward ? upwardGlyphs_ : glyphs_;
    auto it = cache.find(character);
    if (it != cache.end()) {
        return it->second;
    }
    Glyph glyph;
    FT_Face face = static_cast<FT_Face>(face_);
    // 8-bit text: the bytes are taken as Latin-1 code points.
    const FT_UInt index = FT_Get_Char_Index(face, character);
    // GDI measures text by whole-pixel advances of the hinted outline; it
    // draws a horizontal glyph from the bitmap the font embeds for its size,
    // where there is one, moving the pen by that bitmap's advance. Upward
    // text is drawn from the outline turned a quarter left.
    if (FT_Load_Glyph(face, index, FT_LOAD_NO_BITMAP | FT_LOAD_IGNORE_GLOBAL_ADVANCE_WIDTH) == 0) {
        // Advances are in 64ths of a pixel; adding 32 rounds to the nearest: 480 is 7.5 pixels,
        // and (480 + 32) >> 6 = 8.
        glyph.extent = static_cast<int32_t>((face->glyph->advance.x + 32) >> 6);
        glyph.advance = glyph.extent;
    }
    FT_Int32 flags = FT_LOAD_RENDER | FT_LOAD_TARGET_MONO;
    if (upward) {
        // In 16.16 fixed point this maps (x, y) to (-y, x). It is set after the first load so that
        // the extent comes from the unturned outline.
        FT_Matrix quarterLeft{0, -0x10000, 0x10000, 0};
        FT_Set_Transform(face, &quarterLeft, nullptr);
        flags |= FT_LOAD_NO_BITMAP;
    }
    if (FT_Load_Glyph(face, index, flags) == 0) {
        const FT_GlyphSlot slot = face->glyph;
        const FT_Bitmap& bitmap = slot->bitmap;
        glyph.left = slot->bitmap_left;
        glyph.top = slot->bitmap_top;
        glyph.width = static_cast<int32_t>(bitmap.width);
        glyph.rows = static_cast<int32_t>(bitmap.rows);
        // The transform turns the slot's advance as well, so upward glyphs keep the one measured
        // above.
        if (!upward) {
            glyph.advance = static_cast<int32_t>((slot->advance.x + 32) >> 6);
        }
        glyph.coverage.assign(static_cast<size_t>(glyph.width) * glyph.rows, 0);
        for (int32_t r = 0; r < glyph.rows; ++r) {
            const unsigned char* row = bitmap.buffer + static_cast<ptrdiff_t>(r) * bitmap.pitch;
            for (int32_t c = 0; c < glyph.width; ++c) {
                // Mono bitmaps pack eight pixels to a byte, leftmost in the high bit: column 10 is
                // byte 1, mask 0x20.
                const bool set = bitmap.pixel_mode == FT_PIXEL_MODE_MONO
                                     ? (row[c >> 3] & (0x80 >> (c & 7))) != 0
                                     : row[c] >= 128;
                glyph.coverage[static_cast<size_t>(r) * glyph.width + c] = set ? 1 : 0;
            }
        }
    }
    if (upward) {
        // The transform stays on the face, so without this reset later horizontal glyphs would
        // come out turned.
        FT_Set_Transform(face, nullptr, nullptr);
    }
    return cache.emplace(character, std::move(glyph)).first->second;
}

}  // namespace raster
