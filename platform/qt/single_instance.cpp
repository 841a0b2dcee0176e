#include "platform/qt/single_instance.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QStandardPaths>
#include <algorithm>

namespace {

constexpr char kRequest[] = "raise\n";
// The answer: this word, then what was done, on one line.
constexpr char kAnswer[] = "done ";

}  // namespace

SingleInstance::SingleInstance() {
    // $XDG_RUNTIME_DIR: the user's own folder, gone at logout.
    folder_ = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder_.isEmpty()) {
        folder_ = QDir::tempPath() + "/plenwick-" + qEnvironmentVariable("USER", "user");
    }
    QDir().mkpath(folder_);
    lock_ = std::make_unique<QLockFile>(folder_ + "/plenwick.lock");
    lock_->setStaleLockTime(0);  // stale only when its process is gone
    QObject::connect(&server_, &QLocalServer::newConnection, [this] {
        while (QLocalSocket* peer = server_.nextPendingConnection()) {
            QObject::connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
            QObject::connect(peer, &QLocalSocket::readyRead, [this, peer] {
                if (!peer->canReadLine()) {
                    return;
                }
                std::string done = "raised";
                if (peer->readLine(64) == kRequest && raise_) {
                    done = raise_();
                }
                done.erase(std::remove(done.begin(), done.end(), '\n'), done.end());
                peer->write((kAnswer + done + "\n").c_str());
                peer->flush();
                peer->disconnectFromServer();
            });
        }
    });
}

SingleInstance::~SingleInstance() {
    server_.close();
    if (lock_) {
        lock_->unlock();
    }
}

bool SingleInstance::Claim() {
    if (!lock_->tryLock(200) && !(ClearUnreadableLock() && lock_->tryLock(200))) {
        return false;
    }
    const QString name = folder_ + "/plenwick.socket";
    QLocalServer::removeServer(name);  // left by a copy that was killed
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    server_.listen(name);
    return true;
}

bool SingleInstance::ClearUnreadableLock() {
    const QString path = folder_ + "/plenwick.lock";
    if (QFileInfo(path).isDir()) {
        // Not a lock any copy makes: moved aside, never deleted.
        return QDir().rename(
            path, path + ".aside-" + QString::number(QDateTime::currentMSecsSinceEpoch()));
    }
    qint64 pid = 0;
    QString host;
    QString application;
    if (lock_->getLockInfo(&pid, &host, &application)) {
        return false;  // it names a holder, and the lock found that holder alive
    }
    // Empty or garbage: stale, unless a copy holds it this moment (one that
    // has just made it and not yet written its name); that one's system lock
    // keeps it from being removed.
    return lock_->removeStaleLockFile();
}

std::optional<std::string> SingleInstance::RaiseRunning() {
    QLocalSocket socket;
    socket.connectToServer(folder_ + "/plenwick.socket");
    if (!socket.waitForConnected(2000)) {
        return std::nullopt;
    }
    socket.write(kRequest);
    socket.flush();
    while (!socket.canReadLine()) {
        if (!socket.waitForReadyRead(3000)) {
            return std::nullopt;
        }
    }
    const std::string line = socket.readLine(512).trimmed().toStdString();
    if (line == "raised") {
        return line;  // an earlier version's answer
    }
    if (line.rfind(kAnswer, 0) != 0) {
        return std::nullopt;
    }
    return line.substr(sizeof kAnswer - 1);
}

void SingleInstance::OnRaiseRequest(std::function<std::string()> raise) {
    raise_ = std::move(raise);
}
