// SIGTERM (what a logout sends), SIGHUP and SIGINT end the overlay the way
// its Close does. The signal handler only writes a byte to a pipe; the
// event loop reads it and calls back.
#pragma once

#include <functional>

class QObject;

// Installs the handlers; `onStop` runs in the event loop, once per signal.
// The notifier lives as a child of `parent`.
bool StopOnSignals(QObject* parent, std::function<void()> onStop);
