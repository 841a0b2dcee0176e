/*
 * Draws the program's cursors from character images and its icons through the raster surface,
 * handing both to Qt as pixmaps.
 */
#include "platform/qt/qt_resources.h"

#include <QBitmap>
#include <QImage>
#include <QPixmap>

#include "platform/raster/raster_surface.h"
#include "resources/app_icon.h"
#include "resources/cursor_images.h"

QCursor MakeCursor(int32_t resourceId, int32_t side) {
    const CursorImage image = CursorImageFor(resourceId, side);
    QImage picture(image.side, image.side, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    for (int y = 0; y < image.side; ++y) {
        for (int x = 0; x < image.side; ++x) {
            // X is black and o is white; every other character keeps the transparent fill.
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
    RasterSurface s(size, size);
    PaintAppIcon(s, size);
    // The QImage only borrows the surface's memory, at four bytes a pixel (64 a row for size 16).
    // The copy gives the picture its own pixels before the surface is destroyed.
    const QImage image(reinterpret_cast<const uchar*>(s.Pixels()), size, size, size * 4,
                       QImage::Format_RGB32);
    return QPixmap::fromImage(image.copy());
}

QIcon MakeIcon(int32_t resourceId) {
    QIcon icon;
    // Up to twice the usual sizes, for the tray and titles on dense screens.
    for (const int size : {16, 24, 32, 48, 64, 96}) {
        icon.addPixmap(MakeIconPixmap(resourceId, size));
    }
    return icon;
}
