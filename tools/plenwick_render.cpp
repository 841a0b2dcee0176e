// plenwick-render SETTINGS OUT.png [--size WxH] [--extension FILE]
//                                   [--layer all|no-ellipses|ellipses]
//                                   [--scale S]
//
// Loads a settings file as the overlay's start-up does, with the extension
// file beside it (plenwick.toml, or the one --extension names), paints the
// picture the window shows right after start-up and writes it as an RGBA
// PNG in which the see-through pixels are fully transparent: the same
// picture "Save Picture..." writes. Says which extension file it read.
// Writes no settings file. --layer leaves the ellipses out, or keeps only
// them (on the key fill), to compare one kind of figure across platforms.
// --scale draws the chrome (band, handles, marks, text) at a scale from 1 to
// 4, as on a denser screen; without it, the extension file's fixed scale, or
// 1.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "common/scale.h"
#include "host/extension_file.h"
#include "host/file_open.h"
#include "platform/headless/headless_surface.h"
#include "render/picture.h"
#include "settings/extension_settings.h"
#include "settings/settings_store.h"
#include "settings/value_tables.h"
#include "tools/layer_surface.h"

namespace {

constexpr int32_t kMaxSide = 16384;

int Usage() {
    std::fprintf(stderr,
                 "usage: plenwick-render SETTINGS OUT.png [--size WxH] [--extension FILE] "
                 "[--layer all|no-ellipses|ellipses] [--scale S]\n");
    return 2;
}

bool ParseSize(const std::string& text, int32_t& w, int32_t& h) {
    char extra = 0;
    int parsedW = 0;
    int parsedH = 0;
    if (std::sscanf(text.c_str(), "%dx%d%c", &parsedW, &parsedH, &extra) != 2) {
        return false;
    }
    w = parsedW;
    h = parsedH;
    return w > 0 && h > 0 && w <= kMaxSide && h <= kMaxSide;
}

// The extension file beside a settings file.
std::string ExtensionBeside(const std::string& settingsPath) {
    const size_t slash = settingsPath.find_last_of("/\\");
    std::string path = slash == std::string::npos ? "." : settingsPath.substr(0, slash);
    // Appended in place: MinGW's GCC 12 warns falsely (-Wrestrict) on the
    // concatenation once it is inlined.
    path.append(kExtensionSettingsFile.substr(kSettingsFolder.size()));
    return path;
}

// Whether the file opens for reading; when not, errno says why.
bool Readable(const std::string& path) {
    std::FILE* probe = OpenFileForReading(path);
    if (probe == nullptr) {
        return false;
    }
    std::fclose(probe);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::string settingsPath;
    std::string outPath;
    std::optional<std::pair<int32_t, int32_t>> size;
    std::optional<std::string> extensionPath;
    PictureLayer layer = PictureLayer::All;
    std::optional<double> scale;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--size") {
            int32_t w = 0;
            int32_t h = 0;
            if (i + 1 >= argc || !ParseSize(argv[i + 1], w, h)) {
                std::fprintf(stderr, "plenwick-render: --size needs WxH, each 1 to %d\n", kMaxSide);
                return 2;
            }
            size = {w, h};
            ++i;
        } else if (arg == "--extension") {
            if (i + 1 >= argc || argv[i + 1][0] == '\0') {
                std::fprintf(stderr, "plenwick-render: --extension needs a file\n");
                return 2;
            }
            extensionPath = argv[++i];
        } else if (arg == "--layer") {
            const std::string value = i + 1 < argc ? argv[i + 1] : "";
            if (value == "all") {
                layer = PictureLayer::All;
            } else if (value == "no-ellipses") {
                layer = PictureLayer::NoEllipses;
            } else if (value == "ellipses") {
                layer = PictureLayer::Ellipses;
            } else {
                std::fprintf(stderr,
                             "plenwick-render: --layer needs all, no-ellipses or ellipses\n");
                return 2;
            }
            ++i;
        } else if (arg == "--scale") {
            char* end = nullptr;
            const double value = i + 1 < argc ? std::strtod(argv[i + 1], &end) : 0.0;
            if (i + 1 >= argc || end == argv[i + 1] || *end != '\0' || !(value >= kMinScale) ||
                !(value <= kMaxScale)) {
                std::fprintf(stderr, "plenwick-render: --scale needs a number from 1 to 4\n");
                return 2;
            }
            scale = value;
            ++i;
        } else if (settingsPath.empty()) {
            settingsPath = arg;
        } else if (outPath.empty()) {
            outPath = arg;
        } else {
            return Usage();
        }
    }
    if (settingsPath.empty() || outPath.empty()) {
        return Usage();
    }

    if (!Readable(settingsPath)) {
        std::fprintf(stderr, "plenwick-render: cannot read %s: %s\n", settingsPath.c_str(),
                     std::strerror(errno));
        return 2;
    }
    GridSettings settings;
    GuideKindList kinds;
    if (!LoadSettings(settingsPath, settings, kinds)) {
        std::fprintf(stderr,
                     "plenwick-render: cannot read %s: not a settings file (cut short or "
                     "malformed)\n",
                     settingsPath.c_str());
        return 2;
    }
    const int32_t width = size ? size->first : settings.windowWidth;
    const int32_t height = size ? size->second : settings.windowHeight;
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
        std::fprintf(stderr,
                     "plenwick-render: %s stores a %d x %d window, which cannot be drawn; give "
                     "--size WxH (each 1 to %d)\n",
                     settingsPath.c_str(), width, height, kMaxSide);
        return 2;
    }

    // A file named on the command line must be there; the one beside the
    // settings is read when it is.
    ExtensionSettings extension;
    const std::string extensionFile = extensionPath.value_or(ExtensionBeside(settingsPath));
    const bool present = Readable(extensionFile);
    if (!present && extensionPath) {
        std::fprintf(stderr, "plenwick-render: cannot read %s: %s\n", extensionFile.c_str(),
                     std::strerror(errno));
        return 2;
    }
    if (present) {
        ExtensionFile file;
        std::string why;
        if (!file.Load(extensionFile, &why)) {
            std::fprintf(stderr, "plenwick-render: cannot read %s: %s\n", extensionFile.c_str(),
                         why.c_str());
            return 2;
        }
        ReadExtensionSettings(file, extension);
        std::printf("plenwick-render: extension settings from %s\n", extensionFile.c_str());
    } else {
        std::printf("plenwick-render: no %s, the extension settings' defaults\n",
                    extensionFile.c_str());
    }

    HeadlessSurface canvas(width, height);
    LayerCanvas layered(canvas, layer);
    PaintStoredRecord(layered, settings, kinds, extension, width, height,
                      scale.value_or(extension.displayScale.value_or(1.0)));

    std::string error;
    if (!canvas.WritePng(outPath, kTransparentKey, error)) {
        std::fprintf(stderr, "plenwick-render: cannot write %s: %s\n", outPath.c_str(),
                     error.c_str());
        return 1;
    }
    return 0;
}
