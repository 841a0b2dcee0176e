/*
 * Paints with GDI into one surface and hands that surface's pixels to the WIC encoder when a PNG
 * is wanted.
 */
#include "platform/win32/gdi/gdi_surface.h"
#include "platform/win32/gdi/png_wic.h"
#include "tools/picture_canvas.h"

namespace {

class GdiCanvas : public PictureCanvas {
  public:
    GdiCanvas(int32_t width, int32_t height) : surface_(width, height) {}
    DrawSurface& Surface() override { return surface_; }
    bool WritePng(const std::string& path, std::optional<Colorref> transparentKey,
                  std::string& error) override {
        return WritePngWic(surface_.Pixels(), surface_.Width(), surface_.Height(), path,
                           transparentKey, error);
    }

  private:
    GdiSurface surface_;
};

}  // namespace

// The raster canvas defines this same function, so a program can link only one of the two.
std::unique_ptr<PictureCanvas> MakePictureCanvas(int32_t width, int32_t height) {
    return std::make_unique<GdiCanvas>(width, height);
}
