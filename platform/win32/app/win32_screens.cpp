/*
 * Takes a snapshot of the desktop in physical pixels: the primary screen, the box around all
 * monitors, and an area with scale and work area for each monitor that can be read.
 * ScreensWithScales hands its result through EnumDisplayMonitors to AddMonitor, which appends to
 * it before the enumeration returns. Functions that may be missing go through Lookup once and stay
 * in function-local statics, so a null pointer there selects the fallback for the rest of the run.
 */
#include "platform/win32/app/win32_screens.h"

#include "common/scale.h"

namespace {

Rect RectOf(const RECT& r) {
    return Rect{r.left, r.top, r.right, r.bottom};
}

// GetDpiForMonitor (Windows 8.1 and later) and SetDialogDpiChangeBehavior
// (Windows 10 1703 and later), looked up so that the program still starts
// where they are missing.
using GetDpiForMonitorFn = HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*);
using SetDialogDpiChangeBehaviorFn = BOOL(WINAPI*)(HWND, int, int);
constexpr int kEffectiveDpi = 0;         // MDT_EFFECTIVE_DPI
constexpr int kDisableAllDpiChange = 1;  // DDC_DISABLE_ALL

// A library loaded here is not freed, because callers keep the returned pointer in statics for the
// life of the process.
template <typename Fn>
Fn Lookup(const wchar_t* library, const char* name) {
    HMODULE module = GetModuleHandleW(library);
    if (module == nullptr) {
        module = LoadLibraryW(library);
    }
    return module == nullptr
               ? nullptr
               : reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

// The fallback for a monitor without a DPI of its own: 144 DPI gives 1.5, and no screen context
// counts as 96 DPI, or 1.0.
double SystemScale() {
    HDC screen = GetDC(nullptr);
    const int dpi = screen != nullptr ? GetDeviceCaps(screen, LOGPIXELSX) : 96;
    if (screen != nullptr) {
        ReleaseDC(nullptr, screen);
    }
    return dpi > 0 ? dpi / 96.0 : 1.0;
}

BOOL CALLBACK AddMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM data) {
    auto* screens = reinterpret_cast<Screens*>(data);
    MONITORINFO info{};
    info.cbSize = sizeof info;
    // An unreadable monitor is skipped; returning FALSE would end the enumeration and lose the
    // monitors after it.
    if (!GetMonitorInfoW(monitor, &info)) {
        return TRUE;
    }
    static const auto getDpi = Lookup<GetDpiForMonitorFn>(L"shcore.dll", "GetDpiForMonitor");
    UINT dpiX = 0;
    UINT dpiY = 0;
    const double scale =
        getDpi != nullptr && getDpi(monitor, kEffectiveDpi, &dpiX, &dpiY) == S_OK && dpiX > 0
            ? dpiX / 96.0
            : SystemScale();
    screens->areas.push_back(
        ScreenArea{RectOf(info.rcMonitor), ClampScale(scale), RectOf(info.rcWork)});
    return TRUE;
}

}  // namespace

Screens ScreensWithScales() {
    Screens screens;
    RECT primary{};
    ::GetWindowRect(GetDesktopWindow(), &primary);
    screens.primary = RectOf(primary);
    const int x = GetSystemMetrics(SM_XVIRTUALSCREEN);
    const int y = GetSystemMetrics(SM_YVIRTUALSCREEN);
    // The origin is negative when a monitor lies left of or above the primary one: x = -1920 with
    // a width of 3840 gives a right edge of 1920.
    screens.all = Rect{x, y, x + GetSystemMetrics(SM_CXVIRTUALSCREEN),
                       y + GetSystemMetrics(SM_CYVIRTUALSCREEN)};
    EnumDisplayMonitors(nullptr, nullptr, AddMonitor, reinterpret_cast<LPARAM>(&screens));
    return screens;
}

void KeepDialogSizeAcrossDpi(HWND dialog) {
    static const auto set =
        Lookup<SetDialogDpiChangeBehaviorFn>(L"user32.dll", "SetDialogDpiChangeBehavior");
    if (set != nullptr) {
        set(dialog, kDisableAllDpiChange, kDisableAllDpiChange);
    }
}
