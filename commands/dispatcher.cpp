// The command dispatcher: every popup-menu command changes one setting or
// the guide list, moves the check marks and repaints.
#include <algorithm>

#include "app/plenwick_dlg.h"
#include "commands/command_ids.h"
#include "commands/web_links.h"
#include "settings/value_tables.h"

void CPlenwickDlg::WinHelp(uintptr_t /*data*/, uint32_t /*command*/) {
    // There is no help file.
}

void CPlenwickDlg::ToggleGuideKind(uint32_t id) {
    const int32_t kind = static_cast<int32_t>(id - kCmdGuideFirst);
    const auto removed = std::erase(guideKinds, kind);
    if (removed > 0) {
        linesMenu.CheckMenuItem(id, kMfUnchecked);
    } else {
        linesMenu.CheckMenuItem(id, kMfChecked);
        guideKinds.push_back(kind);
    }
    host_.RedrawWindow();
}

void CPlenwickDlg::ChooseAspect(uint32_t id) {
    const int32_t index = static_cast<int32_t>(id - kCmdAspectFirst);
    if (index == settings.aspectIndex) {
        return;
    }
    settings.aspectLocked = index != 0;
    settings.aspectIndex = index;
    settings.aspectRatio = RatioForIndex(index, settings);
    widthHeightMenu.CheckMenuRadioItem(560, 580, id);
    ResizeByStep(0);
}

void CPlenwickDlg::ChooseRatioLines(uint32_t id) {
    const int32_t index = static_cast<int32_t>(id - kCmdRatioLinesFirst);
    if (index == settings.ratioIndex) {
        return;
    }
    settings.ratioIndex = index;
    settings.ratioValue = RatioForIndex(index, settings);
    ratioLinesMenu.CheckMenuRadioItem(640, 659, id);
    if (settings.aspectIndex == 18) {
        settings.aspectRatio = settings.ratioValue;
        ResizeByStep(0);
    } else {
        host_.RedrawWindow();
    }
}

bool CPlenwickDlg::OnCmdMsg(uint32_t id, int32_t code, void* /*extra*/, void* /*handlerInfo*/) {
    if (code != kCnCommand) {
        return false;
    }
    if (id == kCmdOnTop) {
        settings.onTop = !settings.onTop;
        popupMenu.CheckMenuItem(kCmdOnTop, settings.onTop ? kMfChecked : kMfUnchecked);
        UpdateLayout();
        host_.SetWindowPos(settings.onTop, windowRect);
    } else if (id == kCmdClose) {
        OnOK();
    } else if (id >= 530 && id <= 539) {
        colorMenu.CheckMenuRadioItem(530, 540, id);
        ApplyColorScheme(static_cast<int32_t>(id - 530));
        settings.colorScheme = static_cast<int32_t>(id - 530);
        host_.RedrawWindow();
    } else if (id >= 540 && id <= 558) {
        ToggleGuideKind(id);
    } else if (id == kCmdHideAllGuides) {
        guideKinds.clear();
        for (uint32_t item = 540; item <= 559; ++item) {
            linesMenu.CheckMenuItem(item, kMfUnchecked);
        }
        host_.RedrawWindow();
    } else if (id >= 560 && id <= 579) {
        ChooseAspect(id);
    } else if (id >= 580 && id <= 589) {
        const int32_t level = static_cast<int32_t>(id - 580);
        host_.SetLayeredAttributes(transparentKey, WindowAlpha(level));
        transparentMenu.CheckMenuRadioItem(580, 589, id);
        settings.transparency = level;
    } else if (id == kCmdHelpTopics) {
        host_.OpenWebPage(WebPage(kHelpPagePath));
    } else if (id == kCmdCheckForUpdate || id == kCmdHomePage) {
        host_.OpenWebPage(WebPage(kProductPagePath));
    } else if (id == kCmdContactForm) {
        host_.OpenWebPage(WebPage(kContactPagePath));
    } else if (id == kCmdAbout) {
        host_.ShowAboutBox();
    } else if (id >= 600 && id <= 619) {
        settings.gridChoice = static_cast<int32_t>(id - 600);
        gridMenu.CheckMenuRadioItem(600, 620, id);
        host_.RedrawWindow();
    } else if (id >= 620 && id <= 629) {
        zeroPointMenu.CheckMenuRadioItem(620, 629, id);
        settings.zeroPoint = static_cast<int32_t>(id - 620);
        host_.RedrawWindow();
    } else if (id >= 640 && id <= 659) {
        ChooseRatioLines(id);
    } else if (id == kCmdBorderOutside || id == kCmdBorderInside) {
        borderMenu.CheckMenuRadioItem(690, 692, id);
        settings.borderOutside = id == kCmdBorderOutside;
        host_.RedrawWindow();
    } else if (id == kCmdRatioMultiply || id == kCmdRatioDivide) {
        linesVarMenu.CheckMenuRadioItem(693, 694, id);
        settings.ratioMultiply = id == kCmdRatioMultiply;
        host_.RedrawWindow();
    } else if (id >= 700 && id <= 702) {
        settings.gridStyle = id == kCmdGridDot ? 1 : 0;
        gridMenu.CheckMenuRadioItem(700, 702, id);
        host_.RedrawWindow();
    }
    // The dialog's own routing knows no further commands.
    return false;
}
