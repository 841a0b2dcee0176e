/*
 * Derives every chrome size for a display scale from the scale 1 defaults of ChromeSizes, each
 * rounded on its own.
 */
#include "frame/chrome.h"

ChromeSizes ChromeAt(double scale) {
    // Clamped once so that the stored scale agrees with the sizes: 0.5 becomes 1, and 1.5 gives a
    // band of 23 and a handle of 17.
    const double s = ClampScale(scale);
    const ChromeSizes one;
    ChromeSizes c;
    c.scale = s;
    c.band = ScaledSide(one.band, s);
    c.handle = ScaledSide(one.handle, s);
    c.fontHeight = ScaledSide(one.fontHeight, s);
    c.hoverInset = ScaledSide(one.hoverInset, s);
    c.hoverLeg = ScaledSide(one.hoverLeg, s);
    c.zeroMarkInset = ScaledSide(one.zeroMarkInset, s);
    c.zeroMark = ScaledSide(one.zeroMark, s);
    c.statusGap = ScaledSide(one.statusGap, s);
    c.nearDistance = ScaledSide(one.nearDistance, s);
    c.gridLabelStep = ScaledSide(one.gridLabelStep, s);
    c.cursorSide = ScaledSide(one.cursorSide, s);
    return c;
}
