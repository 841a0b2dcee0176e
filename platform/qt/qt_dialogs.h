// The user's dialogs on Linux: Qt's message boxes, input, file and colour
// dialogs and the About box. Each belongs to the overlay (transient for its
// window, so the window manager keeps it above) and stays on top, so that
// an overlay on top never covers a dialog it opened.
#pragma once

#include <functional>

#include "host/user_dialogs.h"

class QWidget;

class QtDialogs : public UserDialogs {
  public:
    // `overlay`: the overlay's window now (the host may make it anew).
    explicit QtDialogs(std::function<QWidget*()> overlay) : overlay_(std::move(overlay)) {}

    void ShowMessage(const std::string& title, const std::string& text) override;
    void ShowMessageAndWait(const std::string& title, const std::string& text) override;
    std::optional<std::string> AskText(const std::string& title,
                                       const std::string& prompt) override;
    bool AskYesNo(const std::string& title, const std::string& question) override;
    std::optional<std::string> AskSavePictureName() override;
    std::optional<Colorref> ChooseColour(Colorref initial) override;
    void ShowAboutBox() override;

  private:
    // Above every window, and transient for the overlay's.
    void BelongToOverlay(QWidget& dialog) const;

    std::function<QWidget*()> overlay_;
};
