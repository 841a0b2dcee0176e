/*
 * Carries SIGTERM, SIGHUP and SIGINT into the Qt event loop: the handler writes a byte to one end
 * of a socket pair, and a notifier on the other end runs the callback. The pair is shared through
 * a global and must exist before the handlers are installed.
 */
#include "platform/qt/stop_signals.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QSocketNotifier>

namespace {

int wakeFds[2] = {-1, -1};

void OnSignal(int /*number*/) {
    const char byte = 1;
    // Only async-signal-safe work here; a full pipe already wakes the loop.
    [[maybe_unused]] const ssize_t ignored = ::write(wakeFds[1], &byte, 1);
}

}  // namespace

bool StopOnSignals(QObject* parent, std::function<void()> onStop) {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, wakeFds) != 0) {
        return false;
    }
    ::fcntl(wakeFds[1], F_SETFL, O_NONBLOCK);
    auto* notifier = new QSocketNotifier(wakeFds[0], QSocketNotifier::Read, parent);
    QObject::connect(notifier, &QSocketNotifier::activated, [onStop = std::move(onStop)] {
        char bytes[16];
        // Takes up to 16 waiting bytes, so signals arriving close together can share one call.
        [[maybe_unused]] const ssize_t ignored = ::read(wakeFds[0], bytes, sizeof bytes);
        onStop();
    });
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int number : {SIGTERM, SIGHUP, SIGINT}) {
        ::sigaction(number, &action, nullptr);
    }
    return true;
}
