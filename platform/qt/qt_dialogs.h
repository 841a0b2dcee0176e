// The user's dialogs on Linux: Qt's message boxes, input, file and colour
// dialogs and the About box.
#pragma once

#include "host/user_dialogs.h"

class QtDialogs : public UserDialogs {
  public:
    void ShowMessage(const std::string& title, const std::string& text) override;
    void ShowMessageAndWait(const std::string& title, const std::string& text) override;
    std::optional<std::string> AskText(const std::string& title,
                                       const std::string& prompt) override;
    bool AskYesNo(const std::string& title, const std::string& question) override;
    std::optional<std::string> AskSavePictureName() override;
    std::optional<Colorref> ChooseColour(Colorref initial) override;
    void ShowAboutBox() override;
};
