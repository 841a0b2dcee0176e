/*
 * Keeps a menu as a list of items, plus a list of pointers to the submenus below it. Appending
 * fills both lists, and the calls that look up or change commands go through a menu's own items
 * first and then down into its submenus. Submenus are never copied or owned here, so they must
 * outlive each menu that points to them.
 */
#include "host/menu.h"

#include <algorithm>

// Submenus are only let go of here; their own items stay as they are.
void CMenu::CreatePopupMenu() {
    items_.clear();
    submenus_.clear();
}

void CMenu::AppendMenu(uint32_t flags, uint32_t id, const std::string& text) {
    MenuItem item;
    if ((flags & kMfSeparator) != 0) {
        item.kind = MenuItemKind::Separator;
    } else {
        item.id = id;
        item.text = text;
        item.checked = (flags & kMfChecked) != 0;
    }
    items_.push_back(std::move(item));
}

void CMenu::AppendMenu(uint32_t /*flags*/, CMenu& submenu, const std::string& text) {
    MenuItem item;
    item.kind = MenuItemKind::Popup;
    item.text = text;
    item.submenu = &submenu;
    items_.push_back(std::move(item));
    // The item's pointer is const and serves display; this second one lets lookups change items
    // inside the submenu.
    submenus_.push_back(&submenu);
}

void CMenu::AppendItemsOf(const CMenu& other) {
    AppendItemsOf(other, 0, other.items_.size());
}

void CMenu::AppendItemsOf(const CMenu& other, size_t first, size_t count) {
    // Clamping first comes before the subtraction, which would otherwise wrap round. With 5 items,
    // first 3 and count 10 give 2 items, and first 9 gives none.
    first = std::min(first, other.items_.size());
    count = std::min(count, other.items_.size() - first);
    const auto from = other.items_.begin() + static_cast<std::ptrdiff_t>(first);
    // The items are copies, so a later check mark on one leaves the other menu's item alone, while
    // a change inside a shared submenu shows in both.
    items_.insert(items_.end(), from, from + static_cast<std::ptrdiff_t>(count));
    submenus_.insert(submenus_.end(), other.submenus_.begin(), other.submenus_.end());
}

MenuItem* CMenu::FindMutable(uint32_t id) {
    for (MenuItem& item : items_) {
        // The kind is tested because separators and popups carry id 0 and must not match a lookup
        // for it.
        if (item.kind == MenuItemKind::Command && item.id == id) {
            return &item;
        }
    }
    for (CMenu* sub : submenus_) {
        if (MenuItem* found = sub->FindMutable(id)) {
            return found;
        }
    }
    return nullptr;
}

const MenuItem* CMenu::FindItem(uint32_t id) const {
    return const_cast<CMenu*>(this)->FindMutable(id);
}

int32_t CMenu::CheckMenuItem(uint32_t id, uint32_t check) {
    MenuItem* item = FindMutable(id);
    if (item == nullptr) {
        return -1;
    }
    const int32_t previous = item->checked ? static_cast<int32_t>(kMfChecked) : 0;
    item->checked = (check & kMfChecked) != 0;
    item->radio = false;
    return previous;
}

void CMenu::EnableMenuItems(uint32_t first, uint32_t last, bool enabled) {
    for (MenuItem& item : items_) {
        if (item.kind == MenuItemKind::Command && item.id >= first && item.id <= last) {
            item.enabled = enabled;
        }
    }
    for (CMenu* sub : submenus_) {
        sub->EnableMenuItems(first, last, enabled);
    }
}

void CMenu::CheckMenuRadioItem(uint32_t first, uint32_t last, uint32_t check) {
    for (MenuItem& item : items_) {
        if (item.kind == MenuItemKind::Command && item.id >= first && item.id <= last) {
            item.checked = false;
            item.radio = false;
        }
    }
    for (CMenu* sub : submenus_) {
        // Submenus only clear their part of the range: this id lies outside any range that ends
        // below it. Marking is left to the outermost call, so one item at most gets the mark.
        sub->CheckMenuRadioItem(first, last, 0xFFFFFFFFu);
    }
    // A check outside the range leaves the whole group unmarked.
    if (check >= first && check <= last) {
        if (MenuItem* item = FindMutable(check)) {
            item->checked = true;
            item->radio = true;
        }
    }
}

void CMenu::SetKeys(uint32_t id, const std::string& keys) {
    if (MenuItem* item = FindMutable(id)) {
        item->keys = keys;
    }
}

void CMenu::ModifyMenu(uint32_t id, const std::string& text) {
    if (MenuItem* item = FindMutable(id)) {
        item->text = text;
        item->checked = false;
        item->radio = false;
    }
}
