// The popup menu and the command dispatcher, as the window carries them:
// the tables and the dispatcher in commands/ do the work, the window does
// what only it can (repaint, re-fit, re-layer, open a page, close).
#include "app/plenwick_dlg.h"
#include "commands/dispatcher.h"
#include "commands/menu_builder.h"
#include "settings/value_tables.h"
#include "settings/web_links.h"

void CPlenwickDlg::BuildContextMenu() {
    BuildMenus(Menus(), settings, guideKinds);
    MarkExtensionItems(extension, Menus());
    MarkKeys(extension, Menus());
    RefreshPresets();
    UpdateLayout();
}

void CPlenwickDlg::WinHelp(uintptr_t /*data*/, uint32_t /*command*/) {
    // There is no help file.
}

bool CPlenwickDlg::OnCmdMsg(uint32_t id, int32_t code, void* /*extra*/, void* /*handlerInfo*/) {
    if (code != kCnCommand) {
        return false;
    }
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
            // A scheme chosen from the menu takes the place of a custom colour.
            if (extension.customLineColour) {
                extension.customLineColour.reset();
                MarkExtensionItems(extension, Menus());
                SaveExtension();
            }
            ApplyColorScheme(settings.colorScheme);
            host_.RedrawWindow();
            break;
        case CommandOutcome::Refit:
            ResizeByStep(0);
            break;
        case CommandOutcome::TopmostChanged:
            UpdateLayout();
            PlaceWindowTopmost(settings.onTop, placed_);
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
            SaveExtension();
            host_.RedrawWindow();
            break;
        case CommandOutcome::SavePreset:
            SavePresetAs();
            break;
        case CommandOutcome::ApplyPreset:
            ApplyPreset(outcome.value);
            break;
        case CommandOutcome::DeletePreset:
            DeletePreset(outcome.value);
            break;
        case CommandOutcome::ShowHide:
            OnShowHide();
            break;
        case CommandOutcome::ToggleLock:
            ToggleLock();
            break;
        case CommandOutcome::Fit:
            FitTo(static_cast<FitTarget>(outcome.value));
            break;
    }
    // The dialog's own routing knows no further commands.
    return false;
}

void CPlenwickDlg::SavePicture() {
    const auto path = dialogs_.AskSavePictureName();
    if (!path) {
        return;
    }
    const auto canvas = host_.NewCanvas(placed_.Width(), placed_.Height());
    PaintExport(*canvas);
    std::string error;
    if (!canvas->WritePng(*path, transparentKey, error)) {
        dialogs_.ShowMessage("Plenwick", "The picture was not saved as " + *path + ": " + error);
    }
}

void CPlenwickDlg::ApplyCustomLineColour() {
    if (extension.customLineColour) {
        lineColor = *extension.customLineColour;
    }
}

void CPlenwickDlg::ChooseCustomColour() {
    const auto chosen = dialogs_.ChooseColour(lineColor);
    if (!chosen) {
        return;
    }
    extension.customLineColour = *chosen;
    lineColor = *chosen;
    MarkExtensionItems(extension, Menus());
    SaveExtension();
    host_.RedrawWindow();
}
