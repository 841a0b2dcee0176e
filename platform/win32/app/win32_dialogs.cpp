/*
 * Puts messages, questions and requests for a file name, colour or text to the user through
 * Windows dialogs. Strings arrive as UTF-8, are widened for the wide-character calls, and answers
 * are converted back. An empty optional means that no answer was obtained. ShowMessage alone hands
 * its box to a new thread and returns at once.
 */
#include "platform/win32/app/win32_dialogs.h"

#include <commdlg.h>

#include <memory>
#include <string>

#include "platform/win32/app/win32_about.h"
#include "platform/win32/app/win32_ask_text.h"
#include "platform/win32/os/wide_text.h"

void Win32Dialogs::ShowAboutBox() {
    RunAboutBox(instance_, owner_);
}

void Win32Dialogs::ShowMessage(const std::string& title, const std::string& text) {
    // A message box on a thread of its own leaves the overlay running.
    struct Message {
        std::wstring title;
        std::wstring text;
    };
    // The thread may run after the caller's strings are gone, so it gets its own heap copy and
    // frees it through the unique_ptr.
    auto* message = new Message{WideOfUtf8(title), WideOfUtf8(text)};
    const HANDLE thread = CreateThread(
        nullptr, 0,
        [](LPVOID data) -> DWORD {
            const std::unique_ptr<Message> m(static_cast<Message*>(data));
            // No owner is given, since a message box disables its owner while it is open.
            MessageBoxW(nullptr, m->text.c_str(), m->title.c_str(),
                        MB_OK | MB_ICONWARNING | MB_SETFOREGROUND | MB_TOPMOST);
            return 0;
        },
        message, 0, nullptr);
    // No thread took the copy over, so it is still freed here.
    if (thread == nullptr) {
        delete message;
        return;
    }
    // Closing the handle does not stop the thread.
    CloseHandle(thread);
}

void Win32Dialogs::ShowMessageAndWait(const std::string& title, const std::string& text) {
    MessageBoxW(owner_, WideOfUtf8(text).c_str(), WideOfUtf8(title).c_str(),
                MB_OK | MB_ICONWARNING | MB_SETFOREGROUND | MB_TOPMOST);
}

std::optional<std::string> Win32Dialogs::AskSavePictureName() {
    // The buffer holds the suggested name going in and the chosen full path coming out.
    wchar_t file[MAX_PATH] = L"plenwick.png";
    OPENFILENAMEW ofn{};
    ofn.lStructSize = sizeof ofn;
    ofn.hwndOwner = owner_;
    ofn.lpstrFilter = L"PNG pictures (*.png)\0*.png\0";
    ofn.lpstrFile = file;
    ofn.nMaxFile = MAX_PATH;
    ofn.lpstrDefExt = L"png";
    ofn.Flags = OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR;
    if (!GetSaveFileNameW(&ofn)) {
        return std::nullopt;
    }
    return Utf8OfWide(file);
}

std::optional<Colorref> Win32Dialogs::ChooseColour(Colorref initial) {
    // Static, so the user's custom colours last from one call to the next while the program runs.
    static COLORREF customColours[16] = {};
    CHOOSECOLORW cc{};
    cc.lStructSize = sizeof cc;
    cc.hwndOwner = owner_;
    cc.rgbResult = RGB(RedOf(initial), GreenOf(initial), BlueOf(initial));
    cc.lpCustColors = customColours;
    cc.Flags = CC_FULLOPEN | CC_RGBINIT;
    if (!ChooseColorW(&cc)) {
        return std::nullopt;
    }
    return Rgb(GetRValue(cc.rgbResult), GetGValue(cc.rgbResult), GetBValue(cc.rgbResult));
}

std::optional<std::string> Win32Dialogs::AskText(const std::string& title,
                                                 const std::string& prompt) {
    const auto answer = AskTextDialog(instance_, owner_, WideOfUtf8(title), WideOfUtf8(prompt));
    if (!answer) {
        return std::nullopt;
    }
    return Utf8OfWide(*answer);
}

bool Win32Dialogs::AskYesNo(const std::string& title, const std::string& question) {
    // No is the default button, and a box that fails to open also counts as no.
    return MessageBoxW(owner_, WideOfUtf8(question).c_str(), WideOfUtf8(title).c_str(),
                       MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2 | MB_TOPMOST) == IDYES;
}
