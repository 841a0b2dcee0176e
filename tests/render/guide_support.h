// Runs one guide painter on the overlay and returns the calls it made.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "platform/headless/recording_surface.h"
#include "support/overlay_fixture.h"

struct GuideRun {
    Overlay o;
    CPlenwickDlg* dlg = nullptr;

    // A window of w x h with ratio value x in the given mode.
    GuideRun(int32_t w, int32_t h, double x, int32_t zeroPoint = TopLeft, bool multiply = true) {
        GridSettings s = DefaultRecord();
        s.gridChoice = 0;
        s.zeroPoint = zeroPoint;
        s.ratioMultiply = multiply;
        o.Store(o.MainPath(), s, {}, Rect{100, 100, 500, 400});
        dlg = &o.Start();
        // Any size, also below the smallest the program gives its window.
        o.host.PlaceWindowFromOutside(Rect{100, 100, 100 + w, 100 + h});
        dlg->UpdateLayout();
        dlg->settings.ratioValue = x;
    }

    std::vector<std::string> Calls(int32_t kind) {
        RecordingSurface rec;
        const Rect window = o.host.GetWindowRect();
        dlg->windowRect = Rect{0, 0, window.Width(), window.Height()};
        dlg->PaintGuide(rec, kind, window.Width() / 2, window.Height() / 2);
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
