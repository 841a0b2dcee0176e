#pragma once

#include <QCursor>
#include <QIcon>
#include <cstdint>

// The overlay's cursors from their 32 x 32 images, and its icons.
// The cursor's picture at side x side pixels.
QCursor MakeCursor(int32_t resourceId, int32_t side);
QIcon MakeIcon(int32_t resourceId);
QPixmap MakeIconPixmap(int32_t resourceId, int size);
