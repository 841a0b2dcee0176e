// Shows a settings file's picture as the overlay's Wayland layer surface,
// for the end-to-end test under a headless compositor: the picture the
// renderer paints, at the stored place on the first output, the band's
// painted pixels taking the pointer. Prints "shown" once the compositor has
// it, then what the pointer does over it, one line each (in the surface's
// pixels): enter X Y / leave / press X Y left|right / release X Y
// left|right / wheel X Y 120THS. Runs until it is killed or the compositor
// goes.
// With --walk, it then reads lines from standard input: each "DX DY" moves
// the picture by that much, without painting it again, and prints
// "moved X Y" once the compositor has shown it there.
// Usage: layer_show SETTINGS_FILE [--walk]
#include <cstdio>
#include <string>

#include "frame/frame_layout.h"
#include "platform/headless/headless_surface.h"
#include "platform/present/pixel_mask.h"
#include "platform/wayland/wayland_layer.h"
#include "render/picture.h"
#include "settings/settings_store.h"
#include "settings/value_tables.h"

namespace {

class PrintedInput : public LayerInput {
  public:
    void OnPointer(const LayerPointer& e) override {
        const char* side = e.leftButton ? "left" : "right";
        switch (e.kind) {
            case LayerPointer::Enter:
                std::printf("enter %d %d\n", e.at.x, e.at.y);
                break;
            case LayerPointer::Leave:
                std::printf("leave\n");
                break;
            case LayerPointer::Motion:
                return;
            case LayerPointer::Press:
                std::printf("press %d %d %s\n", e.at.x, e.at.y, side);
                break;
            case LayerPointer::Release:
                std::printf("release %d %d %s\n", e.at.x, e.at.y, side);
                break;
            case LayerPointer::Wheel:
                std::printf("wheel %d %d %d\n", e.at.x, e.at.y, e.wheel);
                break;
        }
        std::fflush(stdout);
    }
};

}  // namespace

int main(int argc, char** argv) {
    const bool walk = argc == 3 && std::string(argv[2]) == "--walk";
    if (argc != 2 && !walk) {
        std::fprintf(stderr, "usage: layer_show SETTINGS_FILE [--walk]\n");
        return 2;
    }
    GridSettings settings;
    GuideKindList kinds;
    if (!LoadSettings(argv[1], settings, kinds)) {
        std::fprintf(stderr, "layer_show: cannot read %s\n", argv[1]);
        return 2;
    }
    const int32_t w = settings.windowWidth;
    const int32_t h = settings.windowHeight;
    HeadlessSurface canvas(w, h);
    PaintStoredRecord(canvas, settings, kinds, ExtensionSettings{}, w, h);
    const uint32_t key = canvas.PixelOf(kTransparentKey);
    const uint32_t* pixels = canvas.FinishedPixels();
    const std::vector<MaskRun> input =
        MaskRuns(BandInputMask(pixels, w, h, key, kBand, kBand, w - kBand, h - kBand), w, h);

    std::string error;
    const auto layer = WaylandLayer::Connect(&error);
    if (!layer || !layer->Show(PresentedPicture{pixels, w, h, key},
                               Point{settings.windowLeft, settings.windowTop}, input, &error)) {
        std::fprintf(stderr, "layer_show: %s\n", error.c_str());
        return 1;
    }
    PrintedInput printed;
    layer->SetInput(&printed);
    std::printf("shown\n");
    std::fflush(stdout);
    Point at{settings.windowLeft, settings.windowTop};
    int dx = 0;
    int dy = 0;
    while (walk && std::scanf("%d %d", &dx, &dy) == 2) {
        at = Point{at.x + dx, at.y + dy};
        if (!layer->MoveTo(at)) {
            std::fprintf(stderr, "layer_show: %d,%d needs the picture again\n", at.x, at.y);
            return 1;
        }
        while (layer->MovePending()) {
            if (!layer->Dispatch()) {
                return 1;
            }
        }
        std::printf("moved %d %d\n", at.x, at.y);
        std::fflush(stdout);
    }
    while (layer->Dispatch()) {
    }
    return 0;
}
