// Keys from every program through the desktop portal's global shortcuts
// (org.freedesktop.portal.GlobalShortcuts on the session bus): a session
// is made, the overlay's keys bound in it with their preferred triggers
// (the desktop may let the user change them), and each activation, sent by
// the portal itself, is the window's key.
#pragma once

#include <QDBusMessage>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <functional>
#include <map>
#include <string>

#include "host/hotkey.h"

class PortalShortcuts : public QObject {
    Q_OBJECT

  public:
    // `pressed`: called with a key's use at each activation.
    explicit PortalShortcuts(std::function<void(HotkeyUse)> pressed);
    // Why the portal cannot give keys here (no session bus, no portal, or
    // one without the interface); empty where it can.
    std::string Unavailable() const { return unavailable_; }
    // Adds a key; the keys added before the event loop runs again are
    // bound together.
    void Add(HotkeyUse use, const Hotkey& hotkey);

  private slots:
    void OnSessionMade(uint response, const QVariantMap& results);
    void OnBound(uint response, const QVariantMap& results);
    void OnActivated(const QDBusMessage& message);

  private:
    // Asks the portal for a session, then binds the keys in it.
    void Start();
    void Bind();
    // The path of the request a call with `token` answers on (the portal
    // names it after the caller and the token), heard before the call.
    QString ListenForResponse(const QString& token, const char* slot);

    std::function<void(HotkeyUse)> pressed_;
    std::string unavailable_;
    std::map<HotkeyUse, Hotkey> keys_;
    QString session_;
    bool started_ = false;
    int tokens_ = 0;
};
