/*
 * Works as a chain of asynchronous calls on the session bus. Add collects keys and queues Start,
 * which asks for a session; OnSessionMade keeps the handle and calls Bind, which sends the
 * collected keys together. Each answer arrives as a signal on a request object, so listening
 * begins before the call is sent. After that, OnActivated turns the portal's ids back into uses
 * for pressed_. The constructor's one blocking question fills unavailable_ on failure, and Add
 * then starts nothing.
 */
#include "platform/qt/portal_shortcuts.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusReply>
#include <QTimer>
#include <cstdio>

#include "platform/qt/portal_trigger.h"

namespace {

const QString kService = "org.freedesktop.portal.Desktop";
const QString kPath = "/org/freedesktop/portal/desktop";
const QString kInterface = "org.freedesktop.portal.GlobalShortcuts";
const QString kRequest = "org.freedesktop.portal.Request";

// A shortcut as the portal takes it: its id and its properties.
struct PortalShortcut {
    QString id;
    QVariantMap properties;
};
using PortalShortcutList = QList<PortalShortcut>;

// QtDBus derives the wire signature, (sa{sv}), from what is streamed here, so the order of the
// fields is part of the protocol and the reading operator must match it.
QDBusArgument& operator<<(QDBusArgument& out, const PortalShortcut& shortcut) {
    out.beginStructure();
    out << shortcut.id << shortcut.properties;
    out.endStructure();
    return out;
}

const QDBusArgument& operator>>(const QDBusArgument& in, PortalShortcut& shortcut) {
    in.beginStructure();
    in >> shortcut.id >> shortcut.properties;
    in.endStructure();
    return in;
}

}  // namespace

Q_DECLARE_METATYPE(PortalShortcut)
Q_DECLARE_METATYPE(PortalShortcutList)

namespace {

// Bind sends this id and OnActivated compares against it, so each use needs an id of its own.
const char* IdOf(HotkeyUse use) {
    return use == HotkeyUse::Lock ? "lock" : "show-hide";
}

const char* DescriptionOf(HotkeyUse use) {
    return use == HotkeyUse::Lock ? "Lock and unlock the overlay" : "Hide and show the overlay";
}

}  // namespace

PortalShortcuts::PortalShortcuts(std::function<void(HotkeyUse)> pressed)
    : pressed_(std::move(pressed)) {
    // QtDBus can marshal the list in Bind only once both types are registered; the list's
    // signature is built from its element's.
    qDBusRegisterMetaType<PortalShortcut>();
    qDBusRegisterMetaType<PortalShortcutList>();
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        unavailable_ = "there is no session bus for the desktop portal";
        return;
    }
    // The portal answers for its version where it offers the interface.
    QDBusMessage ask =
        QDBusMessage::createMethodCall(kService, kPath, "org.freedesktop.DBus.Properties", "Get");
    ask << kInterface << QString("version");
    // Holds the constructor for up to 5000 ms. A timeout also comes back as an error message, so
    // it takes the same path as a refusal.
    const QDBusMessage answer = bus.call(ask, QDBus::Block, 5000);
    if (answer.type() != QDBusMessage::ReplyMessage) {
        unavailable_ = "the desktop portal offers no global shortcuts (" +
                       answer.errorMessage().toStdString() + ")";
        return;
    }
    bus.connect(kService, kPath, kInterface, "Activated", this, SLOT(OnActivated(QDBusMessage)));
}

void PortalShortcuts::Add(HotkeyUse use, const Hotkey& hotkey) {
    keys_[use] = hotkey;
    if (!started_ && unavailable_.empty()) {
        // Set before the timer fires, so several calls to Add in one pass of the event loop queue
        // a single Start.
        started_ = true;
        // The keys added now are bound together, once the session is made.
        QTimer::singleShot(0, this, [this] { Start(); });
    }
}

QString PortalShortcuts::ListenForResponse(const QString& token, const char* slot) {
    // The bus name without its colon, with dots made underscores: ":1.42" and token "plenwick1"
    // give the path ending in "/request/1_42/plenwick1".
    QString sender = QDBusConnection::sessionBus().baseService().mid(1);
    sender.replace('.', '_');
    const QString path = kPath + "/request/" + sender + "/" + token;
    QDBusConnection::sessionBus().connect(kService, path, kRequest, "Response", this, slot);
    return path;
}

void PortalShortcuts::Start() {
    // A fresh number for each request keeps the answers on separate paths: the session takes
    // "plenwick1", the binding after it "plenwick2".
    const QString token = QString("plenwick%1").arg(++tokens_);
    ListenForResponse(token, SLOT(OnSessionMade(uint, QVariantMap)));
    QDBusMessage call =
        QDBusMessage::createMethodCall(kService, kPath, kInterface, "CreateSession");
    call << QVariantMap{{"handle_token", token}, {"session_handle_token", QString("plenwick")}};
    QDBusConnection::sessionBus().asyncCall(call);
}

void PortalShortcuts::OnSessionMade(uint response, const QVariantMap& results) {
    // Zero is the portal's code for success. On failure session_ stays empty, and OnActivated then
    // ignores every activation.
    if (response != 0 || !results.contains("session_handle")) {
        std::fprintf(stderr, "plenwick: the desktop portal made no session for the keys (%u)\n",
                     response);
        return;
    }
    session_ = results.value("session_handle").toString();
    Bind();
}

void PortalShortcuts::Bind() {
    PortalShortcutList shortcuts;
    for (const auto& [use, hotkey] : keys_) {
        // Control, Alt and G for the lock become the id "lock" with the preferred trigger
        // "CTRL+ALT+g".
        shortcuts.append(PortalShortcut{
            IdOf(use),
            QVariantMap{{"description", QString(DescriptionOf(use))},
                        {"preferred_trigger", QString::fromStdString(PortalTrigger(hotkey))}}});
    }
    const QString token = QString("plenwick%1").arg(++tokens_);
    ListenForResponse(token, SLOT(OnBound(uint, QVariantMap)));
    QDBusMessage call =
        QDBusMessage::createMethodCall(kService, kPath, kInterface, "BindShortcuts");
    // The handle came as a string in the results, but this call takes an object path, hence the
    // wrapping.
    call << QVariant::fromValue(QDBusObjectPath(session_)) << QVariant::fromValue(shortcuts)
         << QString() << QVariantMap{{"handle_token", token}};
    QDBusConnection::sessionBus().asyncCall(call);
}

void PortalShortcuts::OnBound(uint response, const QVariantMap& /*results*/) {
    if (response != 0) {
        std::fprintf(stderr, "plenwick: the desktop portal bound none of the keys (%u)\n",
                     response);
    }
}

void PortalShortcuts::OnActivated(const QDBusMessage& message) {
    // (session handle, shortcut id, timestamp, options)
    const QList<QVariant> arguments = message.arguments();
    // value() gives an invalid variant past the end, so a message with too few arguments yields an
    // empty handle and is dropped below.
    const QString session = qvariant_cast<QDBusObjectPath>(arguments.value(0)).path();
    const QString id = arguments.value(1).toString();
    // The empty test matters before a session exists: session_ is empty then too, and the
    // comparison alone would let a missing handle through.
    if (session.isEmpty() || session != session_) {
        return;  // another session's
    }
    for (const auto& [use, hotkey] : keys_) {
        if (id == IdOf(use)) {
            pressed_(use);
        }
    }
}
