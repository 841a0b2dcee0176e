/*
 * Paints with the software raster and passes the same surface to the PNG writer.
 */
#include "platform/raster/png_writer.h"
#include "platform/raster/raster_surface.h"
#include "tools/picture_canvas.h"

namespace {

class RasterCanvas : public PictureCanvas {
  public:
    RasterCanvas(int32_t width, int32_t height) : surface_(width, height) {}
    DrawSurface& Surface() override { return surface_; }
    bool WritePng(const std::string& path, std::optional<Colorref> transparentKey,
                  std::string& error) override {
        // The leading :: reaches the free function; the bare name would find this method first and
        // fail to compile on the extra argument.
        return ::WritePng(surface_, path, transparentKey, error);
    }

  private:
    RasterSurface surface_;
};

}  // namespace

std::unique_ptr<PictureCanvas> MakePictureCanvas(int32_t width, int32_t height) {
    return std::make_unique<RasterCanvas>(width, height);
}
