// The user's dialogs on Windows: message boxes, the common save and colour
// dialogs, the text dialog and the About box, each owned by the overlay.
#pragma once

#include "host/user_dialogs.h"
#include "platform/win32/windows_api.h"

class Win32Dialogs : public UserDialogs {
  public:
    // `owner`: the overlay's window as its host holds it (none before it
    // exists).
    Win32Dialogs(HINSTANCE instance, const HWND& owner) : instance_(instance), owner_(owner) {}
    void ShowMessage(const std::string& title, const std::string& text) override;
    void ShowMessageAndWait(const std::string& title, const std::string& text) override;
    std::optional<std::string> AskText(const std::string& title,
                                       const std::string& prompt) override;
    bool AskYesNo(const std::string& title, const std::string& question) override;
    std::optional<std::string> AskSavePictureName() override;
    std::optional<Colorref> ChooseColour(Colorref initial) override;
    void ShowAboutBox() override;

  private:
    HINSTANCE instance_;
    const HWND& owner_;
};
