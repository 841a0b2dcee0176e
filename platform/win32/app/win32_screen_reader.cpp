/*
 * Answers two questions about the screen: which window lies under the overlay at a point, and what
 * colours an area shows. Both work in screen coordinates and report failure through the return
 * value. Neither keeps anything between calls.
 */
#include "platform/win32/app/win32_screen_reader.h"

#include <cstring>

// The point is tested against the whole window, borders included, but the result is the client
// area, so it need not contain the point. A client origin of (8, 31) and a size of 800 by 600 give
// {8, 31, 808, 631}.
std::optional<Rect> Win32ScreenReader::WindowBeneath(Point point) {
    // The top-level windows below the overlay, from the top down: the first
    // shown one that holds the point (not minimised, not the desktop's).
    const POINT at{point.x, point.y};
    const HWND desktop = GetDesktopWindow();
    const HWND shell = GetShellWindow();
    HWND next = overlay_ != nullptr ? GetWindow(overlay_, GW_HWNDNEXT) : GetTopWindow(nullptr);
    // Windows can be restacked or closed during the walk, so the count keeps it from going on
    // without end.
    for (int seen = 0; next != nullptr && seen < 10000;
         ++seen, next = GetWindow(next, GW_HWNDNEXT)) {
        if (next == desktop || next == shell || !IsWindowVisible(next) || IsIconic(next) ||
            GetAncestor(next, GA_ROOTOWNER) == overlay_) {
            continue;
        }
        RECT outer{};
        if (!::GetWindowRect(next, &outer) || !PtInRect(&outer, at)) {
            continue;
        }
        RECT client{};
        POINT origin{0, 0};
        if (!GetClientRect(next, &client) || !ClientToScreen(next, &origin)) {
            continue;
        }
        return Rect{origin.x, origin.y, origin.x + client.right, origin.y + client.bottom};
    }
    return std::nullopt;
}

// Copies the area into a temporary bitmap and from there into pixels, row by row from the top. On
// failure pixels is left as it was.
bool Win32ScreenReader::ReadScreen(const Rect& area, std::vector<uint32_t>& pixels) {
    if (area.IsEmpty()) {
        return false;
    }
    const int width = area.Width();
    const int height = area.Height();
    HDC screen = GetDC(nullptr);
    if (screen == nullptr) {
        return false;
    }
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HDC memory = CreateCompatibleDC(screen);
    bool read = false;
    if (bitmap != nullptr && memory != nullptr) {
        HGDIOBJ old = SelectObject(memory, bitmap);
        // Without CAPTUREBLT: layered windows, the overlay among them, are
        // not in the copy.
        read = BitBlt(memory, 0, 0, width, height, screen, area.left, area.top, SRCCOPY) != 0;
        // GDI may batch drawing, so it must finish before the bitmap's memory is read directly.
        GdiFlush();
        if (read) {
            pixels.resize(static_cast<size_t>(width) * height);
            // Rows of 32-bit pixels have no padding, so one copy takes them all.
            std::memcpy(pixels.data(), bits, pixels.size() * 4);
            for (uint32_t& p : pixels) {
                p &= 0xFFFFFFu;  // 0x00RRGGBB, as a 32-bit DIB holds it
            }
        }
        // A bitmap cannot be deleted while selected into a device context, so the old one goes
        // back first.
        SelectObject(memory, old);
    }
    if (memory != nullptr) {
        DeleteDC(memory);
    }
    if (bitmap != nullptr) {
        DeleteObject(bitmap);
    }
    ReleaseDC(nullptr, screen);
    return read;
}
