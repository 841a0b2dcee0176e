// A key combination taken from every program on the X display: a grab on
// the root window, on a connection of its own so that its presses and its
// errors are this object's alone.
#pragma once

#include <string>

// Modifier bits of a combination.
inline constexpr unsigned kGrabShift = 1;
inline constexpr unsigned kGrabControl = 2;
inline constexpr unsigned kGrabAlt = 4;
inline constexpr unsigned kGrabSuper = 8;

class GlobalHotkey {
  public:
    GlobalHotkey() = default;
    ~GlobalHotkey();
    GlobalHotkey(const GlobalHotkey&) = delete;
    GlobalHotkey& operator=(const GlobalHotkey&) = delete;

    // Grabs the key named as X names its key symbol ("g", "1", "F5") with
    // the modifiers, whatever Caps Lock and Num Lock are. False and why
    // when there is no display, no such key on the keyboard, or another
    // client holds the combination.
    bool Grab(const std::string& keysymName, unsigned modifiers, std::string* error);
    // The connection to watch for input; -1 before a grab.
    int ConnectionFd() const;
    // Reads what the connection has; how many times the combination went
    // down (a key held down counts once).
    int TakePresses();

  private:
    void Release();
    void* display_ = nullptr;
    unsigned keycode_ = 0;
    unsigned modifiers_ = 0;
    bool down_ = false;
};
