/*
 * Turns a surface's finished pixels into a PNG in memory with libpng and, for WritePng, puts the
 * bytes into a file. WritePng encodes first and goes to the path only once that has succeeded.
 * EncodePng takes the pixels a row at a time, from 0xFFRRGGBB to red, green, blue and alpha bytes,
 * and libpng hands its output to a callback that appends it to the caller's vector.
 */
#include "platform/raster/png_writer.h"

#include <png.h>

#include <csetjmp>
#include <vector>

#include "host/file_replace.h"

namespace {

void Append(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

void Flush(png_structp /*png*/) {}

}  // namespace

bool WritePng(RasterSurface& surface, const std::string& path,
              std::optional<Colorref> transparentKey, std::string& error) {
    std::vector<uint8_t> bytes;
    if (!EncodePng(surface, transparentKey, bytes, error)) {
        return false;
    }
    // Either the old file or the whole new one, whatever befalls the disk.
    return ReplaceFileContents(path, bytes, &error);
}

bool EncodePng(RasterSurface& surface, std::optional<Colorref> transparentKey,
               std::vector<uint8_t>& bytes, std::string& error) {
    bytes.clear();
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    if (png == nullptr || info == nullptr) {
        png_destroy_write_struct(&png, nullptr);
        error = "out of memory";
        return false;
    }
    const int32_t width = surface.Width();
    const int32_t height = surface.Height();
    // libpng reports an error by jumping back to the setjmp below. The row is built before that
    // point, so the jump skips no destructor and the row is freed by the ordinary return.
    std::vector<png_byte> row(static_cast<size_t>(width) * 4);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        error = "PNG encoding failed";
        return false;
    }
    png_set_write_fn(png, &bytes, Append, Flush);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    const uint32_t* pixels = surface.Pixels();
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            const uint32_t p = pixels[static_cast<size_t>(y) * width + x];
            const uint8_t r = static_cast<uint8_t>(p >> 16);
            const uint8_t g = static_cast<uint8_t>(p >> 8);
            const uint8_t b = static_cast<uint8_t>(p);
            png_byte* out = row.data() + static_cast<size_t>(x) * 4;
            out[0] = r;
            out[1] = g;
            out[2] = b;
            // The key is compared by colour alone, and a matching pixel keeps its colour bytes:
            // 0xFFFF0000 with the key Rgb(255, 0, 0) is written as 255, 0, 0, 0.
            out[3] = (transparentKey && Rgb(r, g, b) == *transparentKey) ? 0 : 255;
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}
