// One overlay per user: the first copy holds a named mutex for its life; a
// later copy finds the running overlay's window, asks it to show and raise
// itself, and ends, so two overlays never write over each other's settings
// or take each other's show/hide key.
#pragma once

#include "platform/win32/windows_api.h"

// The property that marks the overlay's window, and the message a later
// copy posts to it.
inline constexpr wchar_t kOverlayWindowProperty[] = L"Plenwick.Overlay";
inline constexpr wchar_t kRaiseMessageName[] = L"Plenwick.Raise";

class SingleInstance {
  public:
    SingleInstance() = default;
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // True when this is the only copy of the user's session.
    bool Claim();
    // Asks the running copy to show and raise its overlay; true when its
    // window was found.
    static bool RaiseRunning();

  private:
    HANDLE mutex_ = nullptr;
};
