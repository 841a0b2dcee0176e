#include "platform/qt/qt_resources.h"

#include <QBitmap>
#include <QImage>
#include <QPixmap>

#include "platform/raster/raster_surface.h"
#include "resources/cursor_images.h"

QCursor MakeCursor(int32_t resourceId) {
    const CursorImage image = CursorImageFor(resourceId);
    QImage picture(32, 32, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const char c = image.rows[y][x];
            if (c == 'X') {
                picture.setPixel(x, y, 0xFF000000u);
            } else if (c == 'o') {
                picture.setPixel(x, y, 0xFFFFFFFFu);
            }
        }
    }
    return QCursor(QPixmap::fromImage(picture), image.hotX, image.hotY);
}

QPixmap MakeIconPixmap(int32_t /*resourceId*/, int size) {
    // A framed golden section: the product in one glance.
    RasterSurface s(size, size);
    s.FillRect(s.Bounds(), Brush{Rgb(255, 240, 240)});
    s.SelectObject(Pen{kPsSolid, 1, Rgb(240, 0, 0)});
    s.SelectObject(Brush{Rgb(255, 240, 240)});
    s.Rectangle(0, 0, size, size);
    s.Rectangle(1, 1, size - 1, size - 1);
    const int32_t a = size * 382 / 1000;
    const int32_t b = size * 618 / 1000;
    s.MoveTo(a, 2);
    s.LineTo(a, size - 2);
    s.MoveTo(b, 2);
    s.LineTo(b, size - 2);
    s.MoveTo(2, a);
    s.LineTo(size - 2, a);
    s.MoveTo(2, b);
    s.LineTo(size - 2, b);
    s.BeginPath();
    s.Ellipse(a - size / 5, a - size / 5, a + size / 5, a + size / 5);
    s.EndPath();
    s.StrokePath();
    const QImage image(reinterpret_cast<const uchar*>(s.Pixels()), size, size, size * 4,
                       QImage::Format_RGB32);
    return QPixmap::fromImage(image.copy());
}

QIcon MakeIcon(int32_t resourceId) {
    QIcon icon;
    for (const int size : {16, 32, 48}) {
        icon.addPixmap(MakeIconPixmap(resourceId, size));
    }
    return icon;
}
