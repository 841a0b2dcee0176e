// plenwick-icons OUT: the program's icon as the desktop's icon themes want
// it, from the one drawing the window and the Windows program use:
// OUT/hicolor/NxN/apps/plenwick.png at the usual sizes and
// OUT/hicolor/scalable/apps/plenwick.svg.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/raster/png_writer.h"
#include "resources/app_icon.h"
#include "tools/svg_surface.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: plenwick-icons OUT\n");
        return 2;
    }
    const std::filesystem::path out = argv[1];
    for (const int32_t size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const std::string name = std::to_string(size) + "x" + std::to_string(size);
        const auto folder = out / "hicolor" / name / "apps";
        std::filesystem::create_directories(folder);
        RasterSurface surface(size, size);
        PaintAppIcon(surface, size);
        std::string error;
        if (!WritePng(surface, (folder / "plenwick.png").string(), std::nullopt, error)) {
            std::fprintf(stderr, "plenwick-icons: %s\n", error.c_str());
            return 1;
        }
    }
    const auto folder = out / "hicolor" / "scalable" / "apps";
    std::filesystem::create_directories(folder);
    SvgSurface svg(256);
    PaintAppIcon(svg, 256);
    std::ofstream file(folder / "plenwick.svg");
    file << svg.Text();
    if (!file.flush()) {
        std::fprintf(stderr, "plenwick-icons: cannot write %s\n",
                     (folder / "plenwick.svg").c_str());
        return 1;
    }
    return 0;
}
