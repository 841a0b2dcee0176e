/*
 * Describes Qt's screens in the core's terms, with the chrome's scale worked out for each from
 * settings read afresh on every call.
 */
#include "platform/qt/qt_screens.h"

#include <QtGui/qguiapplication_platform.h>

#include <QGuiApplication>
#include <QScreen>

#include "platform/x11/x11_resources.h"

Rect RectOf(const QRect& r) {
    // QRect::right() is one less than x plus width, so the edges are added up: x 1920 and width
    // 1280 give right 3200.
    return Rect{r.x(), r.y(), r.x() + r.width(), r.y() + r.height()};
}

void* X11Display() {
    // Qt offers this interface only when it runs on X11.
    if (auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>()) {
        return x11->display();
    }
    return nullptr;
}

std::vector<ScreenArea> ScreenAreas(const ScaleWish& wish) {
    std::vector<ScreenArea> areas;
    const std::optional<double> xftDpi = XftDpi(ResourceManagerText(X11Display()));
    const QList<QScreen*> all = QGuiApplication::screens();
    for (int i = 0; i < all.size(); ++i) {
        const QScreen* screen = all[i];
        areas.push_back(ScreenArea{RectOf(screen->geometry()),
                                   ScreenScale(wish, i, screen->name().toStdString(), xftDpi,
                                               screen->physicalDotsPerInch()),
                                   RectOf(screen->availableGeometry())});
    }
    return areas;
}
