/*
 * Brings the tray icon and the global key to the window. Both go through the host's window pointer
 * at the time of each event, so they do nothing while no window is attached.
 */
#include "platform/qt/show_hide.h"

#include <QAction>

#include "common/ascii_text.h"
#include "host/window_host.h"
#include "platform/qt/qt_menu.h"

TrayIcon::TrayIcon(HostedWindow*& window) : window_(window) {
    icon_.setToolTip("Plenwick");
    QObject::connect(&icon_, &QSystemTrayIcon::activated,
                     [this](QSystemTrayIcon::ActivationReason reason) {
                         // Only a plain click toggles the overlay; other activations, such as the
                         // one for the context menu, are left alone.
                         if (reason == QSystemTrayIcon::Trigger && window_ != nullptr) {
                             window_->OnShowHide();
                         }
                     });
    // Built afresh for each showing, so its marks are the overlay's own.
    QObject::connect(&menu_, &QMenu::aboutToShow, [this] {
        menu_.clear();
        if (window_ != nullptr) {
            if (const CMenu* menu = window_->TrayMenu()) {
                FillMenu(menu_, *menu);
            }
        }
    });
    QObject::connect(&menu_, &QMenu::triggered, [this](QAction* action) {
        // Qt reports submenu actions here too. An action without data reads as 0, which is no
        // command.
        const uint32_t id = action->data().toUInt();
        if (id != 0 && window_ != nullptr) {
            window_->OnCommand(id);
        }
    });
    icon_.setContextMenu(&menu_);
}

bool TrayIcon::Show(const QIcon& icon) {
    icon_.setIcon(icon);
    icon_.show();
    // The icon is shown regardless; the result tells the caller whether a tray is there to hold
    // it.
    return QSystemTrayIcon::isSystemTrayAvailable();
}

bool HotkeyWatch::Grab(const Hotkey& hotkey, std::string* error) {
    // The old notifier watches the previous grab's connection, so it goes before that grab is
    // replaced. After a failure none is left.
    notifier_.reset();
    unsigned modifiers = 0;
    modifiers |= hotkey.control ? kGrabControl : 0;
    modifiers |= hotkey.alt ? kGrabAlt : 0;
    modifiers |= hotkey.shift ? kGrabShift : 0;
    modifiers |= hotkey.super ? kGrabSuper : 0;
    // X names the letter keys by their lower-case symbols.
    const std::string symbol = hotkey.key.size() == 1 ? AsciiLower(hotkey.key) : hotkey.key;
    if (!grab_.Grab(symbol, modifiers, error)) {
        return false;
    }
    notifier_ = std::make_unique<QSocketNotifier>(grab_.ConnectionFd(), QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] {
        // One wake-up can stand for several presses, each passed on separately. The window is
        // checked every round, since handling a press may detach it.
        for (int presses = grab_.TakePresses(); presses > 0 && window_ != nullptr; --presses) {
            window_->OnHotkey(use_);
        }
    });
    return true;
}
