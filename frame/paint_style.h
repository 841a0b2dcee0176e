// The colours and fonts every painter of the overlay uses, and how the
// extension file's settings change a picture.
#pragma once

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

// The two ruler fonts as the window creates them.
inline Font RulerFont() {
    return Font{-10, 0, "Tahoma"};
}
inline Font RulerFontVertical() {
    return Font{-10, 900, "Tahoma"};
}
