// Where plenwick-render paints: the platform's own surface and PNG codec
// (the software raster and libpng on Linux, GDI and WIC on Windows).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "host/draw_surface.h"

class PictureCanvas {
  public:
    virtual ~PictureCanvas() = default;
    virtual DrawSurface& Surface() = 0;
    virtual bool WritePng(const std::string& path, std::optional<Colorref> transparentKey,
                          std::string& error) = 0;
};

std::unique_ptr<PictureCanvas> MakePictureCanvas(int32_t width, int32_t height);
