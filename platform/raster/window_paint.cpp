/*
 * Narrows the surface's paint limit to the part within its bounds, lets the window paint, then
 * widens the limit to the whole surface.
 */
#include "platform/raster/window_paint.h"

#include "host/window_host.h"
#include "platform/raster/raster_surface.h"

bool PaintWindowPart(HostedWindow& window, RasterSurface& surface, const Rect& client) {
    const Rect part = client.Intersected(surface.Bounds());
    if (part.IsEmpty()) {
        return false;
    }
    surface.SetPaintLimit(part);
    window.PaintWindow(surface);
    surface.SetPaintLimit(surface.Bounds());
    return true;
}
