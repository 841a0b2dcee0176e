// The colours and fonts every painter of the overlay uses.
#pragma once

#include "host/draw_surface.h"

struct PaintStyle {
    Colorref darkColor;
    Colorref lightColor;
    Colorref lineColor;
    const Font& rulerFont;
    const Font& rulerFontVertical;
};

// The two ruler fonts as the window creates them.
inline Font RulerFont() {
    return Font{-10, 0, "Tahoma"};
}
inline Font RulerFontVertical() {
    return Font{-10, 900, "Tahoma"};
}
