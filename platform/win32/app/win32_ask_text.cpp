/*
 * Asks for one line of text in a modal dialog whose template is written into memory at run time.
 * AskTextDialog fills a TemplateWriter in the exact order Windows reads a DLGTEMPLATE, then runs
 * the dialog with AskProc. AskProc receives a pointer to the caller's Answer and fills it only on
 * OK, so the dialog's result decides whether the text counts.
 */
#include "platform/win32/app/win32_ask_text.h"

#include <vector>

namespace {

constexpr int kPromptId = 100;
// AskProc tells commands apart by id alone, so the control ids must stay clear of IDOK (1) and
// IDCANCEL (2).
constexpr int kEditId = 101;
constexpr int kMaxChars = 256;

// The dialog template, word by word, each item on a four-byte boundary.
class TemplateWriter {
  public:
    void Word(WORD w) { words_.push_back(w); }
    void Dword(DWORD d) {
        // Low word first, as a little-endian DWORD lies in memory.
        Word(LOWORD(d));
        Word(HIWORD(d));
    }
    void Text(const std::wstring& text) {
        for (const wchar_t c : text) {
            Word(static_cast<WORD>(c));
        }
        Word(0);
    }
    void Align() {
        // The header takes 22 words plus the title's length: a title of 5 characters ends at word
        // 27, and one zero word brings the first item to word 28, a four-byte boundary.
        if (words_.size() % 2 != 0) {
            Word(0);
        }
    }
    void Item(DWORD style, short x, short y, short cx, short cy, WORD id, WORD atom,
              const std::wstring& text) {
        Align();
        Dword(style | WS_CHILD | WS_VISIBLE);
        Dword(0);  // extended style
        Word(static_cast<WORD>(x));
        Word(static_cast<WORD>(y));
        Word(static_cast<WORD>(cx));
        Word(static_cast<WORD>(cy));
        Word(id);
        Word(0xFFFF);  // a predefined class by its atom
        Word(atom);
        Text(text);
        Word(0);  // no creation data
    }
    // The pointer holds only until the next Word, which may move the vector's storage.
    const DLGTEMPLATE* Get() const { return reinterpret_cast<const DLGTEMPLATE*>(words_.data()); }

  private:
    std::vector<WORD> words_;
};

constexpr WORD kButton = 0x0080;
constexpr WORD kEdit = 0x0081;
constexpr WORD kStatic = 0x0082;

struct Answer {
    std::wstring text;
};

INT_PTR CALLBACK AskProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_INITDIALOG:
            SetWindowLongPtrW(dialog, DWLP_USER, lParam);
            // The limit matches the buffer read on OK, which has one more place for the
            // terminator.
            SendDlgItemMessageW(dialog, kEditId, EM_LIMITTEXT, kMaxChars, 0);
            SetWindowPos(dialog, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
            SetFocus(GetDlgItem(dialog, kEditId));
            return FALSE;  // the focus is set
        case WM_COMMAND:
            if (LOWORD(wParam) == IDOK) {
                auto* answer = reinterpret_cast<Answer*>(GetWindowLongPtrW(dialog, DWLP_USER));
                wchar_t buffer[kMaxChars + 1] = {};
                GetDlgItemTextW(dialog, kEditId, buffer, kMaxChars + 1);
                answer->text = buffer;
                EndDialog(dialog, IDOK);
                return TRUE;
            }
            if (LOWORD(wParam) == IDCANCEL) {
                EndDialog(dialog, IDCANCEL);
                return TRUE;
            }
            return FALSE;
        default:
            return FALSE;
    }
}

}  // namespace

std::optional<std::wstring> AskTextDialog(HINSTANCE instance, HWND owner, const std::wstring& title,
                                          const std::wstring& prompt) {
    TemplateWriter t;
    t.Dword(DS_MODALFRAME | DS_SETFONT | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU);
    t.Dword(0);  // extended style
    // Must equal the number of Item calls below, since Windows reads that many items.
    t.Word(4);   // items
    // Position 0, 0; DS_CENTER places the dialog.
    t.Word(0);
    t.Word(0);
    t.Word(200);  // width and height in dialog units
    t.Word(62);
    t.Word(0);  // no menu
    t.Word(0);  // the standard dialog class
    t.Text(title);
    // These two fields are present only because DS_SETFONT is in the style.
    t.Word(9);  // point size, then the face
    t.Text(L"Segoe UI");
    t.Item(SS_LEFT, 7, 7, 186, 9, kPromptId, kStatic, prompt);
    t.Item(ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 7, 19, 186, 13, kEditId, kEdit, L"");
    // The buttons end at 143 + 50 = 193, leaving the same margin of 7 in the width of 200 as on
    // the left.
    t.Item(BS_DEFPUSHBUTTON | WS_TABSTOP, 89, 40, 50, 14, IDOK, kButton, L"OK");
    t.Item(BS_PUSHBUTTON | WS_TABSTOP, 143, 40, 50, 14, IDCANCEL, kButton, L"Cancel");
    Answer answer;
    const INT_PTR result = DialogBoxIndirectParamW(instance, t.Get(), owner, AskProc,
                                                   reinterpret_cast<LPARAM>(&answer));
    // A dialog that could not be created returns 0 or -1 and counts as cancelled; OK on an empty
    // field gives an empty string instead.
    if (result != IDOK) {
        return std::nullopt;
    }
    return answer.text;
}
