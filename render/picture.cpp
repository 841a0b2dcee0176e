/*
 * Composes one picture of the overlay and, if asked, finishes it with an outline. A stored record
 * is first turned into explicit state: ratios, colours, fonts and layout. That state goes to the
 * drawing step, which paints through the canvas's surface, and the outline step then works on the
 * finished pixels. The order matters, because the outline finds drawn pixels by comparing them
 * with the key colour the background was filled with.
 */
#include "render/picture.h"

#include <bitset>

#include "frame/frame_status.h"
#include "frame/grid.h"
#include "render/contrast_outline.h"
#include "render/guide_renderer.h"
#include "settings/record_look.h"

void PaintPicture(DrawSurface& dc, const PictureState& p) {
    const GridSettings& s = p.settings;
    const Rect client{0, 0, p.width, p.height};
    const Brush key = dc.CreateSolidBrush(p.transparentKey);
    dc.FillRect(client, key);
    dc.SelectObject(p.style.rulerFont);
    if (s.gridChoice != 0) {
        PaintGrid(dc, s, !p.guideKinds.empty(), p.width, p.height, p.layout, p.style);
    }
    const Point centre = client.Centre();
    const GuideFrame frame{client, p.layout.frameRect, p.layout.outlineRect};
    // A kind's second drawing puts the same pixels on the same places again,
    // so each kind is painted at its first place in the list only; a stored
    // list of any length then costs at most one paint per known kind and one
    // for all unknown ones.
    std::bitset<kAllGuideKindCount> painted;
    bool unknownPainted = false;
    for (int32_t kind : p.guideKinds) {
        // The range check also protects the bitset, since test() and set() throw on an index past
        // its size. Kinds outside it share one flag: if 2 is in range, the list 2, -1, 2, -5 leads
        // to calls for 2 and -1 only.
        if (kind >= 0 && kind < kAllGuideKindCount) {
            if (painted.test(static_cast<size_t>(kind))) {
                continue;
            }
            painted.set(static_cast<size_t>(kind));
        } else if (unknownPainted) {
            continue;
        } else {
            unknownPainted = true;
        }
        PaintGuide(dc, kind, centre.x, centre.y, frame, s, p.style);
    }
    PaintFrameAndStatus(dc, s, p.layout, p.width, p.height, p.hoverHandle, p.style);
}

std::optional<Colorref> OutlineColourFor(const ExtensionSettings& extension, Colorref line) {
    if (!extension.contrastOutline) {
        return std::nullopt;
    }
    return ContrastColour(line);
}

void PaintFinishedPicture(PixelCanvas& canvas, const PictureState& state) {
    PaintPicture(canvas.Surface(), state);
    // The size check comes before the pixels are requested, so an empty canvas gets no outline.
    // Key and outline colours pass through PixelOf because the buffer's format may differ from
    // Colorref.
    if (state.outline && canvas.Width() > 0 && canvas.Height() > 0) {
        AddContrastOutline(canvas.FinishedPixels(), canvas.Width(), canvas.Height(),
                           canvas.PixelOf(state.transparentKey), canvas.PixelOf(*state.outline));
    }
}

void PaintStoredRecord(PixelCanvas& canvas, const GridSettings& stored, const GuideKindList& kinds,
                       const ExtensionSettings& extension, int32_t width, int32_t height,
                       double scale) {
    // Works on a copy, as the ratios are derived in place and the caller's record is const.
    GridSettings s = stored;
    DeriveRatios(s);
    const ColorScheme colors = ShownColours(s.colorScheme, extension.customLineColour);
    const ChromeSizes chrome = ChromeAt(scale);
    const Font rulerFont = RulerFont(chrome);
    const Font rulerFontVertical = RulerFontVertical(chrome);
    const PaintStyle style{colors.darkColor, colors.lightColor, colors.lineColor,
                           rulerFont,        rulerFontVertical, extension.spiralsCounterClockwise};
    // Must use the same width and height as the state below, or frame and guides would be placed
    // for another window size.
    const FrameLayout layout =
        ComputeFrameLayout(width, height, s.zeroPoint, s.borderOutside, chrome);
    // The state refers to locals of this function, which is enough because painting ends before
    // the call returns.
    PaintFinishedPicture(
        canvas, PictureState{s, kinds, layout, width, height, HandleUnset, kTransparentKey, style,
                             OutlineColourFor(extension, colors.lineColor)});
}
