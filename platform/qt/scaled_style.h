// The application's style at an interface scale above the one Qt sizes its
// text by (a wished-for scale, QT_SCREEN_SCALE_FACTORS): Qt's own scaling
// is off, so the style would draw its arrows and marks at one scale beside
// text of another. This style draws them at the scale.
#pragma once

#include <QProxyStyle>

class ScaledStyle : public QProxyStyle {
  public:
    // Takes the application's current style; `scale`: how much larger than
    // the style draws them the arrows and marks are drawn.
    explicit ScaledStyle(double scale);

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;

  private:
    double scale_;
};
