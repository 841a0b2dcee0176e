/*
 * Settles at construction whether keys come from X11 grabs or the portal, and GrabHotkey follows
 * that choice. From then on portal_ is set exactly when x11Keys_ is false, which the other methods
 * rely on when they dereference it. Web pages go through a helper process whose outcome is waited
 * for briefly.
 */
#include "platform/qt/qt_desktop.h"

#include "host/window_host.h"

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

QtDesktop::QtDesktop(HostedWindow*& window, KeySource keys)
    : x11Keys_(keys == KeySource::X11),
      tray_(window),
      showHide_(window, HotkeyUse::ShowHide),
      lock_(window, HotkeyUse::Lock) {
    if (x11Keys_) {
        return;
    }
    // Captures the caller's pointer variable by reference, so a window attached later is found and
    // null is skipped; the variable must outlive this object.
    portal_ = std::make_unique<PortalShortcuts>([&window](HotkeyUse use) {
        if (window != nullptr) {
            window->OnHotkey(use);
        }
    });
    // With KeySource::Portal a failed portal is kept instead, so that HotkeysUnavailable can give
    // its reason.
    if (keys == KeySource::PortalElseX11 && !portal_->Unavailable().empty()) {
        portal_.reset();
        x11Keys_ = true;
    }
}

bool QtDesktop::GrabHotkey(HotkeyUse use, const Hotkey& hotkey, std::string* error) {
    if (!x11Keys_) {
        *error = HotkeysUnavailable();
        if (!error->empty()) {
            return false;
        }
        // The key is only queued here: true does not yet mean that the desktop has bound it.
        portal_->Add(use, hotkey);
        return true;
    }
    return (use == HotkeyUse::Lock ? lock_ : showHide_).Grab(hotkey, error);
}

std::string QtDesktop::HotkeysUnavailable() const {
    if (x11Keys_ || portal_->Unavailable().empty()) {
        return {};
    }
    return "on a Wayland desktop keys pressed in other programs reach Plenwick only through the "
           "desktop portal's global shortcuts, and " +
           portal_->Unavailable();
}

bool OpenPageInBrowser(const std::string& url) {
    const QString opener = QStandardPaths::findExecutable("xdg-open");
    if (opener.isEmpty()) {
        return QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
    }
    // Owned by the application because it may still be running when this function returns.
    auto* process = new QProcess(qApp);
    QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [process](QProcess::ProcessError error) {
                         // A process that never started emits no finished signal, so it needs its
                         // own deletion. deleteLater waits for the event loop, which keeps
                         // `process` valid for the checks below.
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
