// Window setup: derived values, layering, placement on a screen, the chrome's scale, the topmost
// band, showing and the first paint.
#include "app/plenwick_dlg.h"
#include "commands/menu_builder.h"
#include "frame/placement.h"
#include "settings/value_tables.h"

void CPlenwickDlg::ApplyWindowSetup() {
    resizeAnchor = BottomLeft;
    settings.ratioValue = RatioForIndex(settings.ratioIndex, settings);
    settings.aspectRatio = RatioForIndex(settings.aspectIndex, settings);
    ApplyColorScheme(settings.colorScheme);
    ApplyCustomLineColour();
    host_.SetLayeredAttributes(transparentKey, WindowAlpha(settings.transparency));

    // Where no screen has any area (a monitor asleep or undocked), the stored
    // place is kept and looked at again once a screen comes.
    awaitingScreen_ = !AnyScreenHasArea(screens_);
    const Rect window = OpeningPlaceOf(settings.windowLeft, settings.windowTop,
                                       settings.windowWidth, settings.windowHeight);
    settings.windowLeft = window.left;
    settings.windowTop = window.top;
    settings.windowWidth = window.Width();
    settings.windowHeight = window.Height();
    MarkOnTop(settings, Menus());
    windowRect = window;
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

Rect CPlenwickDlg::OpeningPlaceOf(int32_t left, int32_t top, int32_t width, int32_t height) const {
    const double scale = ScaleFor(screens_.primary);
    return OpeningPlace(left, top, width, height, screens_,
                        Point{ScaledSide(600, scale), ScaledSide(480, scale)});
}

void CPlenwickDlg::PlaceOnFirstScreen() {
    if (!AnyScreenHasArea(screens_)) {
        return;
    }
    awaitingScreen_ = false;
    const Rect opening =
        OpeningPlaceOf(placed_.left, placed_.top, placed_.Width(), placed_.Height());
    SetChrome(ChromeAt(ScaleFor(opening)));
    PlaceWindowTopmost(settings.onTop, opening);
    UpdateLayout();
    host_.RedrawWindow();
    NoteChanges();
}
