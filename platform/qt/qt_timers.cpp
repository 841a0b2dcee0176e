/*
 * Keeps one repeating Qt timer per identifier, made on first use and then restarted or stopped but
 * not removed.
 */
#include "platform/qt/qt_timers.h"

#include "host/window_host.h"

void QtTimers::Set(uint32_t id, uint32_t milliseconds) {
    auto& timer = timers_[id];
    if (!timer) {
        timer = std::make_unique<QTimer>();
        // Connected only at creation, so setting again cannot double the timeouts.
        QObject::connect(timer.get(), &QTimer::timeout, [this, id] {
            if (window_ != nullptr) {
                window_->OnTimer(id);
            }
        });
    }
    timer->start(static_cast<int>(milliseconds));
}

void QtTimers::Kill(uint32_t id) {
    const auto it = timers_.find(id);
    if (it != timers_.end()) {
        it->second->stop();
    }
}

void QtTimers::StopAll() {
    for (auto& [id, timer] : timers_) {
        timer->stop();
    }
}
