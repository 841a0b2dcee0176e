/*
 * Enlarges the small parts of the application's style by one factor. Arrows are drawn here as
 * triangles, while check and radio marks are the base style's own, painted through a scaled
 * painter. The pixel metrics for such parts grow by the same factor, so that layouts leave room
 * for what is drawn; everything else passes through unchanged.
 */
#include "platform/qt/scaled_style.h"

#include <QPainter>
#include <QPolygonF>
#include <QStyleOption>
#include <cmath>

ScaledStyle::ScaledStyle(double scale) : QProxyStyle(nullptr), scale_(scale) {}

void ScaledStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                QPainter* painter, const QWidget* widget) const {
    const QRectF r = option->rect;
    const QPointF c = r.center();
    switch (element) {
        case PE_IndicatorArrowRight:
        case PE_IndicatorArrowLeft:
        case PE_IndicatorArrowUp:
        case PE_IndicatorArrowDown: {
            // A solid triangle of 4 x 7 pixels at scale 1, in the text's
            // colour (greyed with it).
            const double half = 3.5 * scale_;
            const double depth = 4.0 * scale_;
            QPolygonF arrow;
            if (element == PE_IndicatorArrowRight) {
                // Each arrow is centred on the rectangle, its tip half the depth to one side and
                // its base half the depth to the other.
                arrow << QPointF(c.x() - depth / 2, c.y() - half)
                      << QPointF(c.x() + depth / 2, c.y())
                      << QPointF(c.x() - depth / 2, c.y() + half);
            } else if (element == PE_IndicatorArrowLeft) {
                arrow << QPointF(c.x() + depth / 2, c.y() - half)
                      << QPointF(c.x() - depth / 2, c.y())
                      << QPointF(c.x() + depth / 2, c.y() + half);
            } else if (element == PE_IndicatorArrowUp) {
                arrow << QPointF(c.x() - half, c.y() + depth / 2)
                      << QPointF(c.x(), c.y() - depth / 2)
                      << QPointF(c.x() + half, c.y() + depth / 2);
            } else {
                arrow << QPointF(c.x() - half, c.y() - depth / 2)
                      << QPointF(c.x(), c.y() + depth / 2)
                      << QPointF(c.x() + half, c.y() - depth / 2);
            }
            // The painter is the caller's, so its pen, brush and hints are put back afterwards.
            painter->save();
            painter->setRenderHint(QPainter::Antialiasing, true);
            painter->setPen(Qt::NoPen);
            // The disabled group greys the arrow, and a selected row takes the highlighted text's
            // colour to stay readable on its background.
            painter->setBrush(option->palette.color(
                (option->state & State_Enabled) ? QPalette::Active : QPalette::Disabled,
                (option->state & State_Selected) ? QPalette::HighlightedText
                                                 : QPalette::WindowText));
            painter->drawPolygon(arrow);
            painter->restore();
            return;
        }
        case PE_IndicatorMenuCheckMark:
        case PE_IndicatorCheckBox:
        case PE_IndicatorRadioButton: {
            // The style's own mark, drawn larger about its middle.
            painter->save();
            // Moving the origin to the centre and back keeps the centre fixed while the rest
            // spreads: at scale 1.5 a point 4 pixels right of it lands 6 pixels right.
            painter->translate(c);
            painter->scale(scale_, scale_);
            painter->translate(-c);
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            painter->restore();
            return;
        }
        default:
            QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
}

int ScaledStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                             const QWidget* widget) const {
    const int base = QProxyStyle::pixelMetric(metric, option, widget);
    // Only sizes of marks, icons, scroll bars and sliders grow. Other metrics, such as margins,
    // keep the base style's value.
    switch (metric) {
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
        case PM_MenuButtonIndicator:
        case PM_SmallIconSize:
        case PM_ButtonIconSize:
        case PM_ListViewIconSize:
        case PM_MessageBoxIconSize:
        case PM_ScrollBarExtent:
        case PM_SliderThickness:
            // Rounded to the nearest pixel, halves upward: 13 at scale 1.5 is 19.5 and becomes 20.
            return static_cast<int>(std::lround(base * scale_));
        default:
            return base;
    }
}
