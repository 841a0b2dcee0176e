// Runs one guide painter on the overlay and returns the calls it made.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "frame/frame_layout.h"
#include "frame/paint_style.h"
#include "platform/headless/recording_surface.h"
#include "render/guide_renderer.h"
#include "settings/record_look.h"
#include "support/overlay_fixture.h"

struct GuideRun {
    GridSettings settings = DefaultRecord();
    FrameLayout layout;
    int32_t width;
    int32_t height;
    Font rulerFont = RulerFont();
    Font rulerFontVertical = RulerFontVertical();
    // The extension file's spiral turn.
    bool spiralsCounterClockwise = false;

    // A window of w x h (any size, also below the smallest the program
    // gives its window) with ratio value x in the given mode.
    GuideRun(int32_t w, int32_t h, double x, int32_t zeroPoint = TopLeft, bool multiply = true)
        : width(w), height(h) {
        settings.gridChoice = 0;
        settings.zeroPoint = zeroPoint;
        settings.ratioMultiply = multiply;
        settings.ratioValue = x;
        layout = ComputeFrameLayout(w, h, zeroPoint, settings.borderOutside, ChromeSizes{});
    }

    // The calls one guide painter makes, around the client centre, in the
    // default scheme's colours.
    std::vector<std::string> Calls(int32_t kind) {
        RecordingSurface rec;
        const ColorScheme colours = ShownColours(settings.colorScheme, std::nullopt);
        const PaintStyle style{colours.darkColor, colours.lightColor, colours.lineColor,
                               rulerFont,         rulerFontVertical,  spiralsCounterClockwise};
        PaintGuide(rec, kind, width / 2, height / 2,
                   GuideFrame{Rect{0, 0, width, height}, layout.frameRect, layout.outlineRect},
                   settings, style);
        return rec.Calls();
    }
};

// The calls whose text starts with one of the prefixes.
inline std::vector<std::string> Only(const std::vector<std::string>& calls,
                                     std::initializer_list<const char*> prefixes) {
    std::vector<std::string> out;
    for (const auto& c : calls) {
        for (const char* p : prefixes) {
            if (c.rfind(p, 0) == 0) {
                out.push_back(c);
                break;
            }
        }
    }
    return out;
}

inline std::vector<std::string> Drawing(const std::vector<std::string>& calls) {
    return Only(calls, {"MoveTo", "LineTo", "TextOut", "Ellipse", "Rectangle"});
}
