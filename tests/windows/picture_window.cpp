// A window for the Windows end-to-end tests of Fit: its client area, of a
// given size at a given place, shows a grey canvas with a textured picture
// of 437 x 291 at (131, 97) in it, or one flat colour. It writes its client
// area's screen rectangle ("x y width height") to a file once shown, then a
// line "wheel DELTA" for each wheel notch it receives.
// Usage: picture_window X Y WIDTH HEIGHT picture|flat TITLE OUT_FILE
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <string>
#include <vector>

namespace {

constexpr int kPictureLeft = 131;
constexpr int kPictureTop = 97;
constexpr int kPictureWidth = 437;
constexpr int kPictureHeight = 291;

int width = 0;
int height = 0;
bool flat = false;
std::vector<uint32_t> pixels;
const wchar_t* outFile = nullptr;

void Draw() {
    pixels.assign(static_cast<size_t>(width) * height, flat ? 0x336699u : 0x808080u);
    if (flat) {
        return;
    }
    for (int y = kPictureTop; y < kPictureTop + kPictureHeight && y < height; ++y) {
        for (int x = kPictureLeft; x < kPictureLeft + kPictureWidth && x < width; ++x) {
            uint32_t h =
                static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u;
            h = (h ^ (h >> 13)) * 1274126177u;
            pixels[static_cast<size_t>(y) * width + x] = (h ^ (h >> 16)) & 0xFFFFFFu;
        }
    }
}

LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT: {
            PAINTSTRUCT paint;
            HDC dc = BeginPaint(window, &paint);
            BITMAPINFO info{};
            info.bmiHeader.biSize = sizeof info.bmiHeader;
            info.bmiHeader.biWidth = width;
            info.bmiHeader.biHeight = -height;
            info.bmiHeader.biPlanes = 1;
            info.bmiHeader.biBitCount = 32;
            info.bmiHeader.biCompression = BI_RGB;
            SetDIBitsToDevice(dc, 0, 0, static_cast<DWORD>(width), static_cast<DWORD>(height), 0, 0,
                              0, static_cast<UINT>(height), pixels.data(), &info, DIB_RGB_COLORS);
            EndPaint(window, &paint);
            return 0;
        }
        case WM_MOUSEWHEEL:
            if (FILE* out = _wfopen(outFile, L"a")) {
                std::fprintf(out, "wheel %d\n", static_cast<int>(GET_WHEEL_DELTA_WPARAM(wParam)));
                std::fclose(out);
            }
            return 0;
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
        default:
            return DefWindowProcW(window, message, wParam, lParam);
    }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    int argc = 0;
    wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    if (argv == nullptr || argc != 8) {
        return 2;
    }
    const int x = _wtoi(argv[1]);
    const int y = _wtoi(argv[2]);
    width = _wtoi(argv[3]);
    height = _wtoi(argv[4]);
    flat = std::wcscmp(argv[5], L"flat") == 0;
    Draw();
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = Procedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));
    windowClass.lpszClassName = L"PictureWindow";
    RegisterClassW(&windowClass);
    RECT outer{0, 0, width, height};
    AdjustWindowRect(&outer, WS_OVERLAPPEDWINDOW, FALSE);
    HWND window = CreateWindowW(L"PictureWindow", argv[6], WS_OVERLAPPEDWINDOW, x + outer.left,
                                y + outer.top, outer.right - outer.left, outer.bottom - outer.top,
                                nullptr, nullptr, instance, nullptr);
    ShowWindow(window, SW_SHOWNORMAL);
    UpdateWindow(window);
    MSG msg;
    // Once the window manager has placed it: where its client area is.
    for (int i = 0; i < 50 && PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE); ++i) {
        DispatchMessageW(&msg);
    }
    Sleep(500);
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        DispatchMessageW(&msg);
    }
    RECT client{};
    POINT origin{0, 0};
    GetClientRect(window, &client);
    ClientToScreen(window, &origin);
    outFile = argv[7];
    if (FILE* out = _wfopen(outFile, L"w")) {
        std::fprintf(out, "%ld %ld %ld %ld\n", origin.x, origin.y, client.right, client.bottom);
        std::fclose(out);
    }
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return 0;
}
