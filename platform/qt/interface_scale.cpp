#include "platform/qt/interface_scale.h"

#include <QtGui/qguiapplication_platform.h>

#include <QApplication>
#include <QFont>
#include <QScreen>
#include <cmath>

#include "platform/x11/x11_resources.h"

namespace {

double interfaceScale = 1.0;

}  // namespace

void FollowInterfaceScale(const ScaleWish& wish) {
    QScreen* primary = QGuiApplication::primaryScreen();
    if (primary == nullptr) {
        return;
    }
    void* display = nullptr;
    if (auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>()) {
        display = x11->display();
    }
    const std::optional<double> xftDpi = XftDpi(ResourceManagerText(display));
    const int index = static_cast<int>(QGuiApplication::screens().indexOf(primary));
    const std::string name = primary->name().toStdString();
    interfaceScale = ScreenScale(wish, index, name, xftDpi, primary->physicalDotsPerInch());
    // What Qt's text already has: the logical DPI.
    const double textScale = primary->logicalDotsPerInch() / 96.0;
    const double more = interfaceScale / (textScale > 0 ? textScale : 1.0);
    if (std::fabs(more - 1.0) > 0.01) {
        QFont font = QApplication::font();
        font.setPointSizeF(font.pointSizeF() * more);
        QApplication::setFont(font);
    }
}

double InterfaceScale() {
    return interfaceScale;
}
