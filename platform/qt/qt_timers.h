// The window's timers as Qt timers: each identifier one timer, restarted
// when set again, its timeout handed to the window the host holds.
#pragma once

#include <QTimer>
#include <cstdint>
#include <map>
#include <memory>

class HostedWindow;

class QtTimers {
  public:
    // `window`: the window the timeouts go to, as its host holds it.
    explicit QtTimers(HostedWindow*& window) : window_(window) {}
    void Set(uint32_t id, uint32_t milliseconds);
    void Kill(uint32_t id);
    void StopAll();

  private:
    HostedWindow*& window_;
    std::map<uint32_t, std::unique_ptr<QTimer>> timers_;
};
