/*
 * Takes the primary screen's scale, then enlarges the font and the style by the part of it that
 * Qt's text does not already have from the DPI.
 */
#include "platform/qt/interface_scale.h"

#include <QApplication>
#include <QFont>
#include <QScreen>
#include <cmath>

#include "platform/qt/qt_screens.h"
#include "platform/qt/scaled_style.h"

namespace {

double interfaceScale = 1.0;

}  // namespace

void FollowInterfaceScale(const ScaleWish& wish) {
    QScreen* primary = QGuiApplication::primaryScreen();
    if (primary == nullptr) {
        return;
    }
    // A screen not in the list gives -1, which as size_t fails the range check below.
    const auto index = static_cast<size_t>(QGuiApplication::screens().indexOf(primary));
    const std::vector<ScreenArea> areas = ScreenAreas(wish);
    if (index >= areas.size()) {
        return;
    }
    interfaceScale = areas[index].scale;
    // What Qt's text already has: the logical DPI.
    const double textScale = primary->logicalDotsPerInch() / 96.0;
    // Scale 2 at 96 DPI gives 2; at 192 DPI it gives 1, and the font stays as it is.
    const double more = interfaceScale / (textScale > 0 ? textScale : 1.0);
    if (std::fabs(more - 1.0) > 0.01) {
        QFont font = QApplication::font();
        font.setPointSizeF(font.pointSizeF() * more);
        QApplication::setFont(font);
    }
    // The application takes ownership of the new style.
    if (more > 1.01) {
        // The style's arrows, marks and icons at the same scale as the text.
        QApplication::setStyle(new ScaledStyle(more));
    }
}

double InterfaceScale() {
    return interfaceScale;
}
