// The popup menu and the command dispatcher, as the window carries them:
// the tables and the dispatcher in commands/ do the work, the window does
// what only it can (repaint, re-fit, re-layer, open a page, close).
#include "app/plenwick_dlg.h"
#include "commands/dispatcher.h"
#include "commands/menu_builder.h"
#include "settings/value_tables.h"
#include "settings/web_links.h"

// The marks go on the items BuildMenus has put into the menus, so it runs first. The presets are
// refreshed here and again by ShowPopupMenu before each popup.
void CPlenwickDlg::BuildContextMenu() {
    BuildMenus(Menus(), settings, guideKinds);
    MarkExtensionItems(extension, Menus());
    MarkKeys(extension, Menus());
    presets_.Refresh();
}

void CPlenwickDlg::WinHelp(uintptr_t /*data*/, uint32_t /*command*/) {
    // There is no help file.
}

// Works in two steps: ApplyCommand handles the id with the settings and extension it is given, and
// its outcome names what is left for the window to do. The result is false for every id.
bool CPlenwickDlg::OnCmdMsg(uint32_t id) {
    screens_ = host_.GetScreens();  // a command may place the window
    const MenuSet menus = Menus();
    CommandState state{settings, guideKinds, menus, &extension};
    const CommandOutcome outcome = ApplyCommand(id, state);
    switch (outcome.kind) {
        case CommandOutcome::Nothing:
            break;
        case CommandOutcome::Repaint:
            host_.RedrawWindow();
            break;
        case CommandOutcome::ColorsChanged:
            // Choosing a scheme gives up the custom line colour, so that is cleared before the
            // scheme is applied.
            DropCustomLineColour();
            ApplyColorScheme(settings.colorScheme);
            host_.RedrawWindow();
            break;
        case CommandOutcome::Refit:
            ResizeByStep(0);
            // Step 0 re-fits without a wheel or key step; if a locked ratio's usual fit cannot be
            // shown, ResizeByStep tries the largest fit on the window's screen.
            break;
        case CommandOutcome::TopmostChanged:
            PlaceWindowTopmost(settings.onTop, windowRect);
            break;
        case CommandOutcome::LayeringChanged:
            host_.SetLayeredAttributes(transparentKey, WindowAlpha(settings.transparency));
            break;
        case CommandOutcome::OpenWebPage:
            if (!desktop_.OpenWebPage(outcome.url)) {
                dialogs_.ShowMessage("Plenwick", PageNotOpenedText(outcome.url));
            }
            break;
        case CommandOutcome::ShowAbout:
            dialogs_.ShowAboutBox();
            break;
        case CommandOutcome::Close:
            OnOK();
            break;
        case CommandOutcome::SavePicture:
            SavePicture();
            break;
        case CommandOutcome::ChooseColour:
            ChooseCustomColour();
            break;
        case CommandOutcome::ExtensionChanged:
            keeper_.SaveExtension(extension);
            host_.RedrawWindow();
            break;
        case CommandOutcome::SavePreset:
            presets_.SaveAs();
            break;
        case CommandOutcome::ApplyPreset:
            // The value is a zero-based place: Ctrl+1 passes 0 to the same call, Ctrl+9 passes 8.
            presets_.Apply(outcome.value);
            break;
        case CommandOutcome::DeletePreset:
            presets_.Delete(outcome.value);
            break;
        case CommandOutcome::ShowHide:
            OnShowHide();
            break;
        case CommandOutcome::ToggleLock:
            lock_.Toggle();
            break;
        case CommandOutcome::Fit:
            // A hidden overlay takes no fit, as with the F key.
            if (showHide_.Shown()) {
                fit_.Ask(static_cast<FitTarget>(outcome.value));
            }
            break;
    }
    // The dialog's own routing knows no further commands.
    return false;
}

// Paints the picture afresh on a canvas of the window's size instead of copying the screen. A
// cancelled name dialog writes nothing.
void CPlenwickDlg::SavePicture() {
    const auto path = dialogs_.AskSavePictureName();
    if (!path) {
        return;
    }
    const auto canvas = host_.NewCanvas(windowRect.Width(), windowRect.Height());
    PaintExport(*canvas);
    std::string error;
    if (!canvas->WritePng(*path, transparentKey, error)) {
        dialogs_.ShowMessage("Plenwick", "The picture was not saved as " + *path + ": " + error);
    }
}

void CPlenwickDlg::ChooseCustomColour() {
    const auto chosen = dialogs_.ChooseColour(lineColor);
    if (!chosen) {
        return;
    }
    // Both are set: the extension's colour is the one saved, lineColor the one the next
    // ChooseColour starts from. Black counts as a choice, since DropCustomLineColour tests for
    // presence, not value.
    extension.customLineColour = *chosen;
    lineColor = *chosen;
    MarkExtensionItems(extension, Menus());
    keeper_.SaveExtension(extension);
    host_.RedrawWindow();
}

void CPlenwickDlg::DropCustomLineColour() {
    // Without a custom colour the extension file is not written.
    if (extension.customLineColour) {
        extension.customLineColour.reset();
        MarkExtensionItems(extension, Menus());
        keeper_.SaveExtension(extension);
    }
}
