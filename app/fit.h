// Fit: the frame laid on what is beneath it (the content area of the window
// under the frame's centre, the picture shown there, or the work area of
// the frame's screen), once a menu the command came from is off the screen.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "commands/menu_tables.h"
#include "common/geometry.h"
#include "host/pixel_canvas.h"
#include "host/screen_reader.h"
#include "host/user_dialogs.h"
#include "host/window_host.h"

// What a fit needs of the window.
class FitWindow {
  public:
    virtual ~FitWindow() = default;
    // The window's screen rectangle and its ruler band's width now.
    virtual Rect Placed() const = 0;
    virtual int32_t Band() const = 0;
    // Ends a drag and a wheel gesture where they are.
    virtual void EndGestures() = 0;
    // The window's picture as it shows it now, for leaving its own pixels
    // out of what is read beneath; the colour key's pixel beside it.
    virtual std::unique_ptr<PixelCanvas> OwnPicture(uint32_t* keyPixel) = 0;
    // Moves and sizes the window so that its frame is the fitted target and
    // holds the target's proportion (on the screens the fit was given);
    // false when the size cannot be shown.
    virtual bool TakeFit(const Rect& window) = 0;
};

class Fit {
  public:
    Fit(FitWindow& window, WindowHost& host, ScreenReader& screen, UserDialogs& dialogs)
        : window_(window), host_(host), screen_(screen), dialogs_(dialogs) {}

    // Asks for a fit a moment from now.
    void Ask(FitTarget target);
    // The moment is over: the fit asked for, when one is, on the screens as
    // they are now.
    void Now(const Screens& screens);

  private:
    void FitPicture(const Screens& screens, Point centre);
    // Lays the frame on `target` (screen pixels); `what` names it in a note.
    void FitFrame(const Screens& screens, const Rect& target, const char* what);

    FitWindow& window_;
    WindowHost& host_;
    ScreenReader& screen_;
    UserDialogs& dialogs_;
    std::optional<FitTarget> pending_;
};
