// What the window does for its parts (presets, fit, lock, show/hide), and
// the events it hands on to them.
#include "app/plenwick_dlg.h"
#include "commands/menu_builder.h"
#include "frame/resize.h"
#include "settings/value_tables.h"

void CPlenwickDlg::OnShowHide() {
    if (showHide_.Shown() && EndDrag()) {
        host_.RedrawWindow();
    }
    showHide_.SetShown(!showHide_.Shown());
}

void CPlenwickDlg::OnHotkey(HotkeyUse use) {
    if (use == HotkeyUse::Lock) {
        lock_.Toggle();
    } else {
        OnShowHide();
    }
}

std::string CPlenwickDlg::OnStartedAgain() {
    std::string done;
    if (!showHide_.Shown()) {
        OnShowHide();
        done = "shown";
    }
    if (lock_.UnlockForSecondStart()) {
        done += done.empty() ? "unlocked" : ", unlocked";
    }
    return done;
}

const CMenu* CPlenwickDlg::TrayMenu() {
    PrepareCustomAspectItem(settings, Menus());
    presets_.Refresh();
    GreyWhatCannotShow();
    return showHide_.TrayMenu(popupMenu, extension.showHideHotkey);
}

bool CPlenwickDlg::TakeRecord(std::string_view relativeName) {
    if (!LoadSettings(relativeName)) {
        return false;
    }
    // The preset's colour scheme is its line colour, as a scheme chosen
    // from the menu is.
    DropCustomLineColour();
    BuildContextMenu();
    showHide_.SetShown(true);
    ApplyWindowSetup();
    // A stored window that has its held ratio comes back as it was stored;
    // another (a main file copied in, an edited one) is fitted to the ratio.
    if (settings.aspectLocked &&
        !FrameHasRatio(frameRect().Width(), frameRect().Height(), settings.aspectRatio)) {
        ResizeByStep(0);
    }
    keeper_.NoteChanges();
    return true;
}

void CPlenwickDlg::ListPresets(const std::vector<std::string>& names) {
    BuildPresetsMenu(Menus(), presetsDeleteMenu, names);
}

std::unique_ptr<PixelCanvas> CPlenwickDlg::OwnPicture(uint32_t* keyPixel) {
    auto canvas = host_.NewCanvas(windowRect.Width(), windowRect.Height());
    PaintWindow(*canvas);
    *keyPixel = canvas->PixelOf(transparentKey);
    return canvas;
}

bool CPlenwickDlg::TakeFit(const Rect& window) {
    if (!ApplyWindowRect(window)) {
        return false;
    }
    // The fitted proportion becomes the held one, the "x.xxx" choice, so
    // that the wheel and the keys keep it.
    const Rect frame = frameRect();
    settings.customAspect = static_cast<double>(frame.Width()) / frame.Height();
    settings.aspectIndex = kCustomAspectIndex;
    settings.aspectLocked = true;
    settings.aspectRatio = settings.customAspect;
    PrepareCustomAspectItem(settings, Menus());
    host_.RedrawWindow();
    keeper_.NoteChanges();
    return true;
}

void CPlenwickDlg::SetLocked(bool locked) {
    extension.locked = locked;
    keeper_.SaveExtension(extension);
    MarkExtensionItems(extension, Menus());
    host_.SetClickThrough(locked);
    if (locked) {
        EndDrag();
    }
    // No handle is marked while locked; the next hover tick marks one again.
    const int32_t gone = hoverHandle;
    hoverHandle = locked ? HandleNone : HandleUnset;
    RepaintHoverMarks(gone, HandleNone);
}
