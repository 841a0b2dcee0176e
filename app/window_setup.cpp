// Window setup: derived values, layering, placement on a screen, the chrome's scale, the topmost
// band, showing and the first paint.
#include "app/plenwick_dlg.h"
#include "commands/menu_builder.h"
#include "settings/value_tables.h"

void CPlenwickDlg::ApplyWindowSetup() {
    resizeAnchor = BottomLeft;
    settings.ratioValue = RatioForIndex(settings.ratioIndex, settings);
    settings.aspectRatio = RatioForIndex(settings.aspectIndex, settings);
    ApplyColorScheme(settings.colorScheme);
    ApplyCustomLineColour();
    host_.SetLayeredAttributes(transparentKey, WindowAlpha(settings.transparency));

    // 64-bit sums: stored values come from a file and may be anything.
    const int64_t right = static_cast<int64_t>(settings.windowLeft) + settings.windowWidth;
    const int64_t bottom = static_cast<int64_t>(settings.windowTop) + settings.windowHeight;
    const Rect desktop = screens_.primary;
    // A place wholly on one screen is kept, on whichever screen it is; any
    // other goes to the middle of the primary one.
    const auto whollyOn = [&](const Rect& screen) {
        const auto inside = [&](int64_t x, int64_t y) {
            return x >= screen.left && x < screen.right && y >= screen.top && y < screen.bottom;
        };
        return inside(settings.windowLeft, settings.windowTop) && inside(right, bottom);
    };
    bool placed = whollyOn(desktop);
    for (const ScreenArea& screen : screens_.areas) {
        placed = placed || whollyOn(screen.rect);
    }
    windowRect = Rect{settings.windowLeft, settings.windowTop, static_cast<int32_t>(right),
                      static_cast<int32_t>(bottom)};
    if (!placed || settings.windowWidth <= 0 || settings.windowHeight <= 0) {
        // A size that is not positive cannot be shown or grabbed: reset it
        // as one that does not fit.
        if (settings.windowWidth >= desktop.Width() || settings.windowHeight >= desktop.Height() ||
            settings.windowWidth <= 0 || settings.windowHeight <= 0) {
            const double scale = ScaleFor(desktop);
            settings.windowWidth = ScaledSide(600, scale);
            settings.windowHeight = ScaledSide(480, scale);
        }
        settings.windowLeft = (desktop.right - settings.windowWidth - desktop.left) / 2;
        settings.windowTop = (desktop.bottom - settings.windowHeight - desktop.top) / 2;
    }
    MarkOnTop(settings, Menus());
    const Rect window{settings.windowLeft, settings.windowTop,
                      settings.windowLeft + settings.windowWidth,
                      settings.windowTop + settings.windowHeight};
    // The stored window is in screen pixels, its band at the scale of its
    // screen: the chrome takes that scale before the window is placed.
    SetChrome(ChromeAt(ScaleFor(window)));
    host_.SetOnAllWorkspaces(extension.allWorkspaces);
    host_.SetClickThrough(extension.locked);
    PlaceWindowTopmost(settings.onTop, window);
    // The painters read the layout of the last UpdateLayout; take it from
    // the placed window so that the first picture is right too.
    UpdateLayout();
    host_.RedrawWindow();
}
