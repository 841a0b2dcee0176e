/*
 * Turns the menu model into Qt menus, recursing into submenus, and carries each command's
 * identifier as the action's data, from which ShowMenu reads the choice back.
 */
#include "platform/qt/qt_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

#include "host/menu.h"

void FillMenu(QMenu& target, const CMenu& source) {
    // One exclusive group for each menu level, made at its first radio item and owned by the menu;
    // a submenu gets its own through the recursion.
    QActionGroup* radios = nullptr;
    for (const MenuItem& item : source.Items()) {
        // After a tab, the key, which Qt shows apart, on the right.
        const QString text =
            QString::fromStdString(item.keys.empty() ? item.text : item.text + "\t" + item.keys);
        switch (item.kind) {
            case MenuItemKind::Separator:
                target.addSeparator();
                break;
            case MenuItemKind::Popup:
                FillMenu(*target.addMenu(text), *item.submenu);
                break;
            case MenuItemKind::Command: {
                QAction* action = target.addAction(text);
                action->setData(item.id);
                // Only a checked item is made checkable, so an unchecked one shows no empty box.
                action->setCheckable(item.checked);
                action->setChecked(item.checked);
                action->setEnabled(item.enabled);
                if (item.radio) {
                    if (radios == nullptr) {
                        radios = new QActionGroup(&target);
                    }
                    radios->addAction(action);
                }
                break;
            }
        }
    }
}

uint32_t ShowMenu(const CMenu& menu, QPoint screen) {
    QMenu popup;
    FillMenu(popup, menu);
    const QAction* chosen = popup.exec(screen);
    // A dismissed menu yields no action, which becomes 0.
    return chosen != nullptr ? chosen->data().toUInt() : 0;
}
