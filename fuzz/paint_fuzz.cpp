// A decoded record painted as the window shows it, on a surface of at most
// 320 x 240 pixels, with the chrome at any scale: any stored value, however
// odd, paints in bounded time without undefined behaviour.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/raster/raster_surface.h"
#include "render/picture.h"
#include "settings/guide_kinds_text.h"
#include "settings/settings_codec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    MemorySource source(std::span<const uint8_t>(data, size));
    GridSettings record;
    if (!DecodeSettings(source, record)) {
        return 0;
    }
    GuideKindList kinds;
    ParseGuideKinds(record.guideKindsText, kinds);
    const int32_t w = std::clamp(record.windowWidth, 1, 320);
    const int32_t h = std::clamp(record.windowHeight, 1, 240);
    static RasterSurface surface(1, 1);
    surface.Resize(w, h);
    // The extension settings that change a picture, from the record's own
    // bits.
    ExtensionSettings extension;
    extension.contrastOutline = (record.windowLeft & 1) != 0;
    extension.spiralsCounterClockwise = (record.windowLeft & 2) != 0;
    if ((record.windowLeft & 4) != 0) {
        extension.customLineColour = static_cast<Colorref>(record.windowTop) & 0xFFFFFFu;
    }
    // The chrome at a scale from 1 to 4 in quarters, also from its bits:
    // the band may then be wider than half the window.
    const double scale = 1.0 + ((static_cast<uint32_t>(record.windowLeft) >> 3) & 15) / 4.0;
    PaintStoredRecord(surface, record, kinds, extension, w, h, scale);
    return 0;
}
