/*
 * Runs the modal About box and turns two of its static controls into links. RunAboutBox keeps an
 * AboutBox on its stack and passes it through DialogBoxParamW to AboutProc, which builds the link
 * windows and the CAboutDlg on WM_INITDIALOG. From then on LinkProc, subclassed onto both
 * controls, hands paint, mouse, timer and cursor messages to the control's CSimpleLink. The link
 * acts back through Win32LinkWindow, which is both its window and, during a paint, its canvas.
 */
#include "platform/win32/app/win32_about.h"

#include <commctrl.h>
#include <shellapi.h>

#include <memory>
#include <string>

#include "about/about_dlg.h"
#include "platform/win32/os/wide_text.h"
#include "resources/resource_ids.h"
#include "settings/web_links.h"

namespace {

// A static control of the box as the link logic sees it, and where it paints.
class Win32LinkWindow : public LinkWindow, public LinkCanvas {
  public:
    explicit Win32LinkWindow(HWND control) : control_(control) {}
    ~Win32LinkWindow() override {
        if (tooltip_ != nullptr) {
            DestroyWindow(tooltip_);
        }
    }
    Win32LinkWindow(const Win32LinkWindow&) = delete;
    Win32LinkWindow& operator=(const Win32LinkWindow&) = delete;

    void SetLink(CSimpleLink* link) { link_ = link; }
    CSimpleLink* Link() const { return link_; }
    HWND Control() const { return control_; }
    // The canvas methods draw into dc_, which is set just for the length of this call, so they
    // work only from within the link's OnPaint. SetLink must have come first, as link_ is used
    // unchecked.
    void PaintWith(HDC dc) {
        dc_ = dc;
        link_->OnPaint(*this);
        dc_ = nullptr;
    }

    // LinkWindow.
    void AddNotifyStyle() override {
        // Without SS_NOTIFY a static control answers hit tests as transparent, and the mouse
        // messages LinkProc waits for would go to the dialog.
        SetWindowLongPtrW(control_, GWL_STYLE, GetWindowLongPtrW(control_, GWL_STYLE) | SS_NOTIFY);
    }
    std::string WindowText() override {
        char text[256] = {};
        // Longer text is cut to 255 bytes and the terminator.
        GetWindowTextA(control_, text, sizeof text);
        return text;
    }
    Rect ClientRect() override {
        RECT r{};
        GetClientRect(control_, &r);
        return Rect{r.left, r.top, r.right, r.bottom};
    }
    Colorref ButtonFaceColor() override { return GetSysColor(COLOR_BTNFACE); }
    void CreateToolTip() override {
        // One tooltip serves the control however often this is called; it must exist before
        // AddToolTip sends to it.
        if (tooltip_ == nullptr) {
            tooltip_ =
                CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP,
                                CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                                GetParent(control_), nullptr, nullptr, nullptr);
        }
    }
    void AddToolTip(const std::string& text) override {
        // lpszText takes a writable pointer, so the text is copied into a member rather than cast
        // from the const argument.
        tipText_ = text;
        TTTOOLINFOA info{};
        info.cbSize = sizeof info;
        // The tooltip watches the control's mouse messages itself.
        info.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
        info.hwnd = GetParent(control_);
        info.uId = reinterpret_cast<UINT_PTR>(control_);
        info.lpszText = tipText_.data();
        SendMessageA(tooltip_, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&info));
    }
    // The link draws with the font it is given (LinkCanvas::DrawText).
    void SetFont(bool /*hoverFont*/, bool redraw) override {
        if (redraw) {
            InvalidateRect(control_, nullptr, TRUE);
        }
    }
    void UpdateWindow() override { ::UpdateWindow(control_); }
    void RedrawWindow() override {
        ::RedrawWindow(control_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    }
    void SetTimer(uint32_t id, uint32_t milliseconds) override {
        ::SetTimer(control_, id, milliseconds, nullptr);
    }
    void KillTimer(uint32_t id) override { ::KillTimer(control_, id); }
    Point CursorPosClient() override {
        POINT p{};
        GetCursorPos(&p);
        // The result is negative or beyond ClientRect when the pointer is outside the control.
        ScreenToClient(control_, &p);
        return Point{p.x, p.y};
    }
    void SetHandCursor() override { ::SetCursor(LoadCursorA(nullptr, IDC_HAND)); }
    void OpenUrl(const std::string& url) override {
        // ShellExecute reports success as a value above 32; 31, for instance, means no program is
        // associated, and the user is then told which page did not open.
        if (reinterpret_cast<INT_PTR>(
                ShellExecuteA(nullptr, "open", url.c_str(), nullptr, nullptr, SW_SHOW)) <= 32) {
            MessageBoxW(GetAncestor(control_, GA_ROOT), WideOfUtf8(PageNotOpenedText(url)).c_str(),
                        L"Plenwick", MB_OK | MB_ICONWARNING);
        }
    }

    // LinkCanvas.
    void StrokeAndFillRoundRect(const Rect& r, int32_t cornerSize, Colorref border,
                                Colorref fill) override {
        const HPEN pen = CreatePen(PS_SOLID, 1, border);
        const HBRUSH brush = CreateSolidBrush(fill);
        const HGDIOBJ oldPen = SelectObject(dc_, pen);
        const HGDIOBJ oldBrush = SelectObject(dc_, brush);
        // The corner size is the full width and height of the corner ellipse, so 6 gives a radius
        // of 3. The right and bottom edges lie outside the drawn shape.
        RoundRect(dc_, r.left, r.top, r.right, r.bottom, cornerSize, cornerSize);
        // The old objects go back first, because GDI does not delete a pen or brush still selected
        // into a device context.
        SelectObject(dc_, oldPen);
        SelectObject(dc_, oldBrush);
        DeleteObject(pen);
        DeleteObject(brush);
    }
    void DrawText(const std::string& text, const Rect& r, uint32_t format, const LinkFont& font,
                  Colorref color) override {
        // The link's size at 96 dpi, at the screen's DPI as the dialog's
        // own text.
        const int height = MulDiv(font.height, GetDeviceCaps(dc_, LOGPIXELSY), 96);
        // A font height of 16 on a 120 dpi screen becomes 16 * 120 / 96 = 20. CreateFont reads a
        // positive height as the cell's and a negative one as the characters' own.
        const HFONT handle =
            CreateFontA(height, 0, 0, 0, FW_NORMAL, FALSE, font.underline ? TRUE : FALSE, FALSE,
                        DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                        VARIABLE_PITCH, font.face.c_str());
        const HGDIOBJ old = SelectObject(dc_, handle);
        SetTextColor(dc_, color);
        SetBkMode(dc_, TRANSPARENT);
        RECT box{r.left, r.top, r.right, r.bottom};
        DrawTextA(dc_, text.c_str(), static_cast<int>(text.size()), &box, format);
        SelectObject(dc_, old);
        DeleteObject(handle);
    }

  private:
    HWND control_;
    HWND tooltip_ = nullptr;
    HDC dc_ = nullptr;
    CSimpleLink* link_ = nullptr;
    std::string tipText_;
};

LRESULT CALLBACK LinkProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR /*id*/,
                          DWORD_PTR data) {
    auto* window = reinterpret_cast<Win32LinkWindow*>(data);
    CSimpleLink* link = window->Link();
    switch (message) {
        case WM_PAINT: {
            PAINTSTRUCT ps;
            const HDC dc = BeginPaint(hwnd, &ps);
            window->PaintWith(dc);
            EndPaint(hwnd, &ps);
            // The link has painted the whole control; passing WM_PAINT on would let the static
            // control's own painting run too.
            return 0;
        }
        case WM_MOUSEMOVE:
            link->OnMouseMove();
            break;
        case WM_TIMER:
            link->OnTimer(static_cast<uint32_t>(wParam));
            return 0;
        case WM_LBUTTONUP:
            link->OnLButtonUp();
            break;
        case WM_SETCURSOR:
            link->OnSetCursor();
            // TRUE ends the cursor handling here, else the default processing would put the arrow
            // back.
            return TRUE;
        default:
            break;
    }
    return DefSubclassProc(hwnd, message, wParam, lParam);
}

// The box's state while it runs.
struct AboutBox {
    std::unique_ptr<Win32LinkWindow> homePage;
    std::unique_ptr<Win32LinkWindow> contact;
    // Declared last, so it is destroyed first, while the two windows it was built on still exist.
    std::unique_ptr<CAboutDlg> dialog;
};

INT_PTR CALLBACK AboutProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // Null until WM_INITDIALOG stores it; a dialog receives some messages, such as WM_SETFONT,
    // before that.
    auto* box = reinterpret_cast<AboutBox*>(GetWindowLongPtrW(hwnd, DWLP_USER));
    switch (message) {
        case WM_INITDIALOG: {
            box = reinterpret_cast<AboutBox*>(lParam);
            SetWindowLongPtrW(hwnd, DWLP_USER, lParam);
            box->homePage = std::make_unique<Win32LinkWindow>(GetDlgItem(hwnd, kIdcHomePageLink));
            box->contact = std::make_unique<Win32LinkWindow>(GetDlgItem(hwnd, kIdcContactLink));
            box->dialog = std::make_unique<CAboutDlg>(*box->homePage, *box->contact);
            // The links are members of the dialog object, so they can be attached only once it is
            // made, and must be before LinkProc runs, which calls them unchecked.
            box->homePage->SetLink(&box->dialog->homePageLink);
            box->contact->SetLink(&box->dialog->contactLink);
            box->dialog->OnInitDialog();
            for (Win32LinkWindow* link : {box->homePage.get(), box->contact.get()}) {
                SetWindowSubclass(link->Control(), LinkProc, 1, reinterpret_cast<DWORD_PTR>(link));
            }
            return TRUE;
        }
        case WM_COMMAND:
            // IDCANCEL also arrives for Esc and the caption's close button.
            if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
                EndDialog(hwnd, LOWORD(wParam));
                return TRUE;
            }
            return FALSE;
        case WM_DESTROY:
            if (box != nullptr) {
                for (Win32LinkWindow* link : {box->homePage.get(), box->contact.get()}) {
                    if (link != nullptr) {
                        // The dialog gets WM_DESTROY before its controls do, so their last
                        // messages no longer reach LinkProc. The procedure and the id 1 must match
                        // those given to SetWindowSubclass.
                        RemoveWindowSubclass(link->Control(), LinkProc, 1);
                    }
                }
            }
            return FALSE;
        default:
            return FALSE;
    }
}

}  // namespace

void RunAboutBox(HINSTANCE instance, HWND owner) {
    // It can live on the stack because DialogBoxParamW returns only after the box has closed.
    AboutBox box;
    DialogBoxParamW(instance, MAKEINTRESOURCEW(kIddAboutBox), owner, AboutProc,
                    reinterpret_cast<LPARAM>(&box));
}
