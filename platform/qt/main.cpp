// plenwick: the overlay on Linux (Qt 6 on X11).
#include <QApplication>
#include <QSessionManager>
#include <cstdlib>

#include "app/plenwick_app.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/stop_signals.h"

int main(int argc, char** argv) {
    // Every coordinate is a device pixel: no scaling by Qt.
    setenv("QT_ENABLE_HIGHDPI_SCALING", "0", 1);
    unsetenv("QT_SCALE_FACTOR");
    // The shaped window needs X11; under Wayland, XWayland carries it.
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    QApplication application(argc, argv);
    application.setQuitOnLastWindowClosed(false);
    QtHost host;
    // A signal or the end of the desktop session stores the settings first.
    StopOnSignals(&application, [&host] { host.RequestClose(); });
    QObject::connect(&application, &QGuiApplication::commitDataRequest,
                     [&host](QSessionManager&) { host.EndSession(); });
    CPlenwickApp app;
    app.InitInstance(host);
    return 0;
}
