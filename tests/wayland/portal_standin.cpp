// A stand-in for the desktop portal's global shortcuts, for the end-to-end
// tests on a private session bus (Debian 12's portal predates the
// interface): it owns org.freedesktop.portal.Desktop and answers
// org.freedesktop.portal.GlobalShortcuts' version, CreateSession and
// BindShortcuts as the portal does (each call's answer a Response signal
// on its request object). It prints "ready", then "bound ID TRIGGER" for
// each shortcut bound. Each line "activate ID" on standard input sends
// Activated for that shortcut of the last session.
// Usage: portal_standin
#include <unistd.h>
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QSocketNotifier>
#include <cstdio>
#include <string>

namespace {

const QString kService = "org.freedesktop.portal.Desktop";
const QString kPath = "/org/freedesktop/portal/desktop";
const QString kInterface = "org.freedesktop.portal.GlobalShortcuts";

// Answers calls by hand from the raw messages instead of through generated adaptors. CreateSession
// stores the session path, BindShortcuts prints what was asked for, and Activate later sends a
// signal carrying the stored path. No list of bound shortcuts is kept, so Activate sends whatever
// ID it is given.
class Portal : public QDBusVirtualObject {
  public:
    QString introspect(const QString& /*path*/) const override {
        return "<interface name=\"org.freedesktop.portal.GlobalShortcuts\"/>";
    }

    // Returning true tells Qt the message has been dealt with; false leaves it to Qt, which
    // answers with an error if nothing else handles the call.
    bool handleMessage(const QDBusMessage& m, const QDBusConnection& bus) override {
        QDBusConnection c = bus;
        if (m.interface() == "org.freedesktop.DBus.Properties" && m.member() == "Get" &&
            m.arguments().value(0).toString() == kInterface) {
            // The property name is not looked at, so any property of this interface reads as 1.
            // Properties.Get returns a variant, hence the QDBusVariant around the number.
            c.send(m.createReply(QVariant::fromValue(QDBusVariant(uint(1)))));
            return true;
        }
        if (m.interface() != kInterface) {
            return false;
        }
        // Turns the caller's unique bus name into a path element as the portal does: \":1.42\"
        // loses its colon and becomes \"1_42\".
        QString sender = m.service().mid(1);
        sender.replace('.', '_');
        if (m.member() == "CreateSession") {
            const QVariantMap options = qdbus_cast<QVariantMap>(m.arguments().value(0));
            // A later CreateSession replaces this path, so Activate speaks for the newest session.
            session_ = kPath + "/session/" + sender + "/" +
                       options.value("session_handle_token").toString();
            Answer(c, m, sender, options.value("handle_token").toString(),
                   QVariantMap{{"session_handle", session_}});
            return true;
        }
        if (m.member() == "BindShortcuts") {
            // The arguments are session handle, shortcuts, parent window and options, so the list
            // is at index 1 and the options with the handle token at index 3.
            const QDBusArgument list = m.arguments().value(1).value<QDBusArgument>();
            list.beginArray();
            while (!list.atEnd()) {
                QString id;
                QVariantMap properties;
                // A list entry is a structure of ID and properties; it must be opened and closed
                // around the reads, or the next entry would be read from the wrong place.
                list.beginStructure();
                list >> id >> properties;
                list.endStructure();
                std::printf("bound %s %s\n", id.toStdString().c_str(),
                            properties.value("preferred_trigger").toString().toStdString().c_str());
            }
            list.endArray();
            std::fflush(stdout);
            const QVariantMap options = qdbus_cast<QVariantMap>(m.arguments().value(3));
            Answer(c, m, sender, options.value("handle_token").toString(), QVariantMap{});
            return true;
        }
        return false;
    }

    // Needs a session made by CreateSession first, since the signal carries its path. The
    // arguments keep the order of the interface: session, shortcut ID, timestamp, options.
    void Activate(const QString& id) {
        QDBusMessage signal = QDBusMessage::createSignal(kPath, kInterface, "Activated");
        signal << QVariant::fromValue(QDBusObjectPath(session_)) << id << qulonglong(0)
               << QVariantMap{};
        QDBusConnection::sessionBus().send(signal);
    }

  private:
    // The call's reply names its request object; the answer follows on it.
    static void Answer(QDBusConnection& c, const QDBusMessage& m, const QString& sender,
                       const QString& token, const QVariantMap& results) {
        // The path is built from the caller's name and token, so a client can work it out and
        // subscribe before it calls. Sender 1_42 with token t1 gives kPath + \"/request/1_42/t1\".
        const QString request = kPath + "/request/" + sender + "/" + token;
        c.send(m.createReply(QVariant::fromValue(QDBusObjectPath(request))));
        QDBusMessage response =
            QDBusMessage::createSignal(request, "org.freedesktop.portal.Request", "Response");
        // Response code 0 means success; the results map follows it.
        response << uint(0) << results;
        c.send(response);
    }

    QString session_;
};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QDBusConnection bus = QDBusConnection::sessionBus();
    Portal portal;
    // Both registrations must succeed before \"ready\" is printed, so a test that waits for that
    // line can call at once. Owning the name fails if another portal already has it on this bus.
    if (!bus.isConnected() || !bus.registerService(kService) ||
        !bus.registerVirtualObject(kPath, &portal)) {
        std::fprintf(stderr, "portal_standin: cannot own %s on the session bus\n",
                     kService.toStdString().c_str());
        return 1;
    }
    // Keeps the unfinished end of a line between reads. If \"activate a\\nactiv\" arrives, the
    // first line is acted on and \"activ\" waits for the rest.
    std::string pending;
    QSocketNotifier input(0, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char bytes[256];
        // Reads the descriptor directly: stdio could take several lines into its own buffer, where
        // the notifier would not see them.
        const ssize_t n = read(0, bytes, sizeof bytes);
        if (n <= 0) {
            // At end of input the descriptor stays readable, so the notifier would fire without
            // pause. Switching it off leaves the portal answering calls.
            input.setEnabled(false);
            return;
        }
        pending.append(bytes, static_cast<size_t>(n));
        size_t end;
        while ((end = pending.find('\n')) != std::string::npos) {
            const std::string line = pending.substr(0, end);
            pending.erase(0, end + 1);
            if (line.rfind("activate ", 0) == 0) {
                // \"activate \" is nine characters long, so the rest of the line is the ID.
                portal.Activate(QString::fromStdString(line.substr(9)));
                std::printf("activated %s\n", line.substr(9).c_str());
                std::fflush(stdout);
            }
        }
    });
    std::printf("ready\n");
    // Standard output to a pipe is buffered in blocks; without the flush a waiting test would not
    // see the line.
    std::fflush(stdout);
    return app.exec();
}
