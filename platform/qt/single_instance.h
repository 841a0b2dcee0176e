// One overlay per user: the first copy holds a lock and listens on a local
// socket in the user's runtime folder; a later copy asks it to raise its
// window and ends, so two overlays never write over each other's settings.
// The lock goes with the process, also when it is killed.
#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class SingleInstance {
  public:
    SingleInstance();
    ~SingleInstance();

    // True when this is the only copy; it then listens for later ones.
    bool Claim();
    // Asks the running copy to raise its window; what it did ("raised", "shown,
    // unlocked and raised", ...) when it answered.
    std::optional<std::string> RaiseRunning();
    // Called in the running copy when a later copy asks; returns what was
    // done, for the later copy to tell.
    void OnRaiseRequest(std::function<std::string()> raise);

  private:
    // A lock file that names no live holder (empty, garbage, a folder in
    // its place) is put out of the way; true when it was.
    bool ClearUnreadableLock();

    QString folder_;
    std::unique_ptr<QLockFile> lock_;
    QLocalServer server_;
    std::function<std::string()> raise_;
};
