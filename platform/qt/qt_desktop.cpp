#include "platform/qt/qt_desktop.h"

#include <QDesktopServices>
#include <QUrl>

#include "platform/qt/qt_resources.h"
#include "resources/resource_ids.h"

bool QtDesktop::ShowTrayIcon() {
    return tray_.Show(MakeIcon(kIdrMainFrame));
}

bool QtDesktop::GrabHotkey(HotkeyUse use, const Hotkey& hotkey, std::string* error) {
    return (use == HotkeyUse::Lock ? lock_ : showHide_).Grab(hotkey, error);
}

void QtDesktop::OpenWebPage(const std::string& url) {
    QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
}
