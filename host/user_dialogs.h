// UserDialogs: what the overlay asks of the user in the platform's own
// dialogs. Each opens above the overlay and returns when the user is done,
// except ShowMessage.
#pragma once

#include <optional>
#include <string>

#include "common/geometry.h"

class UserDialogs {
  public:
    virtual ~UserDialogs() = default;
    // Shows a warning in a small window of its own that does not block the
    // overlay; returns at once.
    virtual void ShowMessage(const std::string& title, const std::string& text) = 0;
    // Shows a warning and returns once the user has closed it: for what
    // must be read before the program ends.
    virtual void ShowMessageAndWait(const std::string& title, const std::string& text) = 0;
    // Asks for a line of text; nothing when the user cancels.
    virtual std::optional<std::string> AskText(const std::string& title,
                                               const std::string& prompt) = 0;
    // Asks a question the user answers yes or no; true for yes.
    virtual bool AskYesNo(const std::string& title, const std::string& question) = 0;
    // Asks where to save a picture in the platform's save dialog; nothing
    // when the user cancels.
    virtual std::optional<std::string> AskSavePictureName() = 0;
    // Asks for a colour in the platform's colour chooser, starting at
    // `initial`; nothing when the user cancels.
    virtual std::optional<Colorref> ChooseColour(Colorref initial) = 0;
    // Runs the About box modally.
    virtual void ShowAboutBox() = 0;
};
