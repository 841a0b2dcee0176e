// The colours and fonts every painter of the overlay uses, and how the
// extension file's settings change a picture.
#pragma once

#include "frame/chrome.h"
#include "host/draw_surface.h"

struct PaintStyle {
    Colorref darkColor;
    Colorref lightColor;
    Colorref lineColor;
    const Font& rulerFont;
    const Font& rulerFontVertical;
    // The spirals turned the other way (the extension file's spiral turn).
    bool spiralsCounterClockwise = false;
};

// The two ruler fonts as the window creates them, 10 pixels high at
// scale 1.
inline Font RulerFont(const ChromeSizes& chrome = {}) {
    return Font{-chrome.fontHeight, 0, "Tahoma"};
}
inline Font RulerFontVertical(const ChromeSizes& chrome = {}) {
    return Font{-chrome.fontHeight, 900, "Tahoma"};
}
