#include "platform/qt/qt_desktop.h"

#include <QDesktopServices>
#include <QUrl>

#include "platform/qt/qt_resources.h"
#include "resources/resource_ids.h"

bool QtDesktop::ShowTrayIcon() {
    return tray_.Show(MakeIcon(kIdrMainFrame));
}

bool QtDesktop::GrabHotkey(const Hotkey& hotkey, std::string* error) {
    return hotkey_.Grab(hotkey, error);
}

void QtDesktop::OpenWebPage(const std::string& url) {
    QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
}
