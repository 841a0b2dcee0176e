// plenwick: the overlay on Linux (Qt 6 on X11).
#include <QApplication>
#include <cstdlib>

#include "app/plenwick_app.h"
#include "platform/qt/qt_host.h"

int main(int argc, char** argv) {
    // Every coordinate is a device pixel: no scaling by Qt.
    setenv("QT_ENABLE_HIGHDPI_SCALING", "0", 1);
    unsetenv("QT_SCALE_FACTOR");
    // The shaped window needs X11; under Wayland, XWayland carries it.
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    QApplication application(argc, argv);
    application.setQuitOnLastWindowClosed(false);
    QtHost host;
    CPlenwickApp app;
    app.InitInstance(host);
    return 0;
}
