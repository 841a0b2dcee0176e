#include "platform/qt/qt_desktop.h"

#include <QApplication>
#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include "platform/qt/qt_resources.h"
#include "resources/resource_ids.h"

bool QtDesktop::ShowTrayIcon() {
    return tray_.Show(MakeIcon(kIdrMainFrame));
}

bool QtDesktop::GrabHotkey(HotkeyUse use, const Hotkey& hotkey, std::string* error) {
    if (!x11Keys_) {
        *error = HotkeysUnavailable();
        return false;
    }
    return (use == HotkeyUse::Lock ? lock_ : showHide_).Grab(hotkey, error);
}

std::string QtDesktop::HotkeysUnavailable() const {
    return x11Keys_ ? std::string()
                    : "on a Wayland desktop keys pressed in other programs reach Plenwick only "
                      "through the desktop portal's global shortcuts, which this version does "
                      "not use";
}

bool OpenPageInBrowser(const std::string& url) {
    const QString opener = QStandardPaths::findExecutable("xdg-open");
    if (opener.isEmpty()) {
        return QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
    }
    auto* process = new QProcess(qApp);
    QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [process](QProcess::ProcessError error) {
                         if (error == QProcess::FailedToStart) {
                             process->deleteLater();
                         }
                     });
    process->start(opener, {QString::fromStdString(url)});
    if (!process->waitForStarted(3000)) {
        return false;
    }
    if (!process->waitForFinished(5000)) {
        return true;  // still busy: a browser that keeps it open
    }
    return process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;
}

bool QtDesktop::OpenWebPage(const std::string& url) {
    return OpenPageInBrowser(url);
}
