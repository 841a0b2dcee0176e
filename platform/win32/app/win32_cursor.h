// A native cursor from the core's two-colour cursor picture.
#pragma once

#include "platform/win32/windows_api.h"
#include "resources/cursor_images.h"

// A monochrome cursor of the picture's size; nullptr when the system
// refuses it.
HCURSOR MakeCursor(const CursorImage& image);
