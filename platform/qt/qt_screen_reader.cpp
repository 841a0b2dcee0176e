/*
 * Answers both questions through Qt's own X connection, asking for the overlay's window at each
 * call because it can change.
 */
#include "platform/qt/qt_screen_reader.h"

#include "platform/qt/qt_screens.h"
#include "platform/x11/screen_beneath.h"

std::optional<Rect> QtScreenReader::WindowBeneath(Point point) {
    return ClientAreaBeneath(X11Display(), point, overlay_());
}

bool QtScreenReader::ReadScreen(const Rect& area, std::vector<uint32_t>& pixels) {
    return ReadRootPixels(X11Display(), area, pixels);
}
