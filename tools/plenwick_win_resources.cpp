// plenwick-win-resources OUT_FOLDER
//
// Writes the Windows program's generated resources from the core's own
// pictures and templates, so that nothing is drawn twice: the three cursors
// (cursor_132.cur, cursor_135.cur, cursor_136.cur, 32 x 32 monochrome), the
// icon (icon.ico: 16 to 64 and 256 pixels, for the
// tray and the title at every scale up to 2) and the About box's dialog
// template (about_dialog.rc).
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "about/about_dlg.h"
#include "platform/raster/raster_surface.h"
#include "resources/app_icon.h"
#include "resources/cursor_images.h"
#include "resources/resource_ids.h"

namespace {

// Appends the low 16 bits of v, low byte first, and drops the rest: 0x0102 becomes 02 01. Icon and
// cursor files are little-endian, so writing byte by byte gives the same file on any host.
void Put16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

void Put32(std::vector<uint8_t>& out, uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

// BITMAPINFOHEADER of an icon or cursor image: the height counts the
// colour rows and the mask rows.
void PutInfoHeader(std::vector<uint8_t>& out, int32_t size, uint16_t bits, uint32_t imageBytes) {
    Put32(out, 40);
    Put32(out, static_cast<uint32_t>(size));
    // A 32-pixel cursor therefore stores 64 here, though the directory entry in CursorFile still
    // says 32.
    Put32(out, static_cast<uint32_t>(size * 2));
    Put16(out, 1);
    Put16(out, bits);
    Put32(out, 0);  // BI_RGB
    Put32(out, imageBytes);
    Put32(out, 0);
    Put32(out, 0);
    // The number of palette entries that follow the header. It must match the two colours
    // CursorFile appends; 32-bit images have no palette.
    Put32(out, bits == 1 ? 2 : 0);
    Put32(out, 0);
}

// A 32 x 32 monochrome cursor: black and white pixels in the colour plane,
// transparent ones in the mask.
std::vector<uint8_t> CursorFile(const CursorImage& image) {
    constexpr int32_t kSize = 32;
    // 32 pixels at one bit each fill 4 bytes, which already meets the format's 4-byte row
    // alignment, so no padding is needed.
    constexpr uint32_t kRowBytes = 4;
    std::vector<uint8_t> bitmap;
    PutInfoHeader(bitmap, kSize, 1, kRowBytes * kSize * 2);
    Put32(bitmap, 0x00000000);  // palette: black
    Put32(bitmap, 0x00FFFFFF);  //          white
    std::vector<uint8_t> colour(kRowBytes * kSize, 0);
    std::vector<uint8_t> mask(kRowBytes * kSize, 0);
    for (int32_t y = 0; y < kSize; ++y) {
        // The picture's top line, y = 0, lands in row 31, at byte 124 of each plane.
        const int32_t row = kSize - 1 - y;  // bottom-up
        for (int32_t x = 0; x < kSize; ++x) {
            const char c = image.rows[static_cast<size_t>(y)][static_cast<size_t>(x)];
            // The leftmost pixel is the highest bit of its byte. For x = 10 that is byte 1 of the
            // row, bit 0x20.
            const uint8_t bit = static_cast<uint8_t>(0x80 >> (x % 8));
            const size_t at = static_cast<size_t>(row) * kRowBytes + static_cast<size_t>(x / 8);
            // 'o' sets the colour bit (white), and 'X' leaves both bits clear (black). Any other
            // character sets the mask bit alone; its colour bit must stay 0, or the pixel would
            // invert the screen instead of showing it.
            if (c == 'o') {
                colour[at] |= bit;
            } else if (c != 'X') {
                mask[at] |= bit;
            }
        }
    }
    bitmap.insert(bitmap.end(), colour.begin(), colour.end());
    bitmap.insert(bitmap.end(), mask.begin(), mask.end());

    std::vector<uint8_t> file;
    Put16(file, 0);
    Put16(file, 2);  // a cursor
    Put16(file, 1);
    file.push_back(kSize);
    file.push_back(kSize);
    file.push_back(2);
    file.push_back(0);
    // In a cursor entry these two fields hold the hot spot; IconFile writes planes and bit depth
    // in the same place.
    Put16(file, static_cast<uint32_t>(image.hotX));
    Put16(file, static_cast<uint32_t>(image.hotY));
    // Header, palette and both planes: 40 + 8 + 128 + 128 = 304 bytes.
    Put32(file, static_cast<uint32_t>(bitmap.size()));
    // The image starts right after the 6-byte file header and its single 16-byte entry.
    Put32(file, 6 + 16);
    file.insert(file.end(), bitmap.begin(), bitmap.end());
    return file;
}

// One 32-bit image of the icon.
std::vector<uint8_t> IconImage(int32_t size) {
    RasterSurface surface(size, size);
    PaintAppIcon(surface, size);
    // Mask rows are one bit per pixel, rounded up to whole 32-bit words: 20 pixels take 4 bytes,
    // 48 take 8.
    const uint32_t maskRow = static_cast<uint32_t>((size + 31) / 32 * 4);
    std::vector<uint8_t> image;
    PutInfoHeader(image, size, 32,
                  static_cast<uint32_t>(size * size * 4) + maskRow * static_cast<uint32_t>(size));
    for (int32_t y = size - 1; y >= 0; --y) {
        for (int32_t x = 0; x < size; ++x) {
            // Forces the alpha byte to 255, so every pixel is opaque whatever the surface holds
            // there.
            Put32(image, surface.Pixels()[static_cast<size_t>(y) * size + x] | 0xFF000000u);
        }
    }
    // An all-zero mask hides no pixel, in keeping with the opaque alpha above.
    image.insert(image.end(), static_cast<size_t>(maskRow) * size, 0);
    return image;
}

// Builds all the images first, because each directory entry needs its image's length and offset
// before any pixel data is written.
std::vector<uint8_t> IconFile(const std::vector<int32_t>& sizes) {
    std::vector<std::vector<uint8_t>> images;
    for (const int32_t size : sizes) {
        images.push_back(IconImage(size));
    }
    std::vector<uint8_t> file;
    Put16(file, 0);
    Put16(file, 1);  // an icon
    Put16(file, static_cast<uint32_t>(sizes.size()));
    // With eight sizes the first image starts at 6 + 128 = 134. The 16-pixel image is 40 + 1024 +
    // 64 = 1128 bytes long, so the second starts at 1262.
    uint32_t offset = static_cast<uint32_t>(6 + 16 * sizes.size());
    for (size_t i = 0; i < sizes.size(); ++i) {
        // Width and height are single bytes, and the format reads 0 as 256.
        file.push_back(static_cast<uint8_t>(sizes[i] >= 256 ? 0 : sizes[i]));
        file.push_back(static_cast<uint8_t>(sizes[i] >= 256 ? 0 : sizes[i]));
        file.push_back(0);
        file.push_back(0);
        Put16(file, 1);
        Put16(file, 32);
        Put32(file, static_cast<uint32_t>(images[i].size()));
        Put32(file, offset);
        offset += static_cast<uint32_t>(images[i].size());
    }
    // Must keep the order of the entries, since their offsets were summed in that order.
    for (const auto& image : images) {
        file.insert(file.end(), image.begin(), image.end());
    }
    return file;
}

std::string Quoted(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        // A quote inside a resource script string is written twice; other characters pass through
        // unchanged.
        out += c == '"' ? std::string("\"\"") : std::string(1, c);
    }
    return out + "\"";
}

// The About box as a resource script, from the template the core holds.
std::string AboutDialogScript() {
    const DialogTemplate& t = AboutTemplate();
    std::string rc = std::to_string(kIddAboutBox) + " DIALOGEX " + std::to_string(t.box.left) +
                     ", " + std::to_string(t.box.top) + ", " + std::to_string(t.box.Width()) +
                     ", " + std::to_string(t.box.Height()) + "\n";
    rc += "STYLE DS_SETFONT | DS_MODALFRAME | DS_FIXEDSYS | WS_POPUP | WS_CAPTION | WS_SYSMENU\n";
    rc += "CAPTION " + Quoted(t.caption) + "\n";
    rc += "FONT " + std::to_string(t.fontPoints) + ", " + Quoted(t.fontFace) + ", 0, 0, 0x1\n";
    rc += "BEGIN\n";
    // Only the first Text item gets SS_NOPREFIX, which shows an ampersand as it is; in later ones
    // it marks a shortcut letter. Link items don't affect the flag.
    bool firstText = true;
    for (const DialogItem& item : t.items) {
        const std::string at = std::to_string(item.box.left) + ", " + std::to_string(item.box.top) +
                               ", " + std::to_string(item.box.Width()) + ", " +
                               std::to_string(item.box.Height());
        const std::string id = std::to_string(item.id);
        // There is no default, so a kind without a case here adds no line to the script.
        switch (item.kind) {
            case DialogItemKind::Icon:
                rc += "    ICON " + std::to_string(kIdiSmallIcon) + ", " + id + ", " + at + "\n";
                break;
            case DialogItemKind::Text:
                rc += "    LTEXT " + Quoted(item.text) + ", " + id + ", " + at +
                      (firstText ? ", SS_NOPREFIX | WS_GROUP\n" : ", WS_GROUP\n");
                firstText = false;
                break;
            case DialogItemKind::DefaultButton:
                rc += "    DEFPUSHBUTTON " + Quoted(item.text) + ", " + id + ", " + at +
                      ", WS_GROUP\n";
                break;
            case DialogItemKind::Link:
                // SS_NOTIFY makes the static control report clicks to the dialog, which plain text
                // does not do.
                rc += "    LTEXT " + Quoted(item.text) + ", " + id + ", " + at +
                      ", SS_NOTIFY | WS_GROUP\n";
                break;
        }
    }
    rc += "END\n";
    return rc;
}

bool Write(const std::string& path, const void* data, size_t size) {
    // Binary mode keeps the bytes exact; text mode on Windows would turn each 0x0A into two bytes.
    // The folder must already exist.
    std::ofstream out(path, std::ios::binary);
    out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
    // Closing before the test flushes the buffer, so the one check below covers a failed open,
    // write or flush.
    out.close();
    if (!out) {
        std::fprintf(stderr, "plenwick-win-resources: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

bool Write(const std::string& path, const std::vector<uint8_t>& bytes) {
    return Write(path, bytes.data(), bytes.size());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: plenwick-win-resources OUT_FOLDER\n");
        // 2 means wrong usage, while 1 below means that at least one file could not be written.
        return 2;
    }
    const std::string out = argv[1];
    bool ok = true;
    for (const int32_t id : {kIdcMoveCursor, kIdcSizeNwseCursor, kIdcSizeNeswCursor}) {
        // Write stands to the left of && so that it runs even after an earlier failure; with ok
        // first, the remaining files would be skipped.
        ok =
            Write(out + "/cursor_" + std::to_string(id) + ".cur", CursorFile(CursorImageFor(id))) &&
            ok;
    }
    ok = Write(out + "/icon.ico", IconFile({16, 20, 24, 32, 40, 48, 64, 256})) && ok;
    const std::string about = AboutDialogScript();
    ok = Write(out + "/about_dialog.rc", about.data(), about.size()) && ok;
    return ok ? 0 : 1;
}
