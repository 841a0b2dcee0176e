// The menu model behind the overlay's popup menu: command items, popup items
// and separators in append order, check marks and radio marks looked up by
// command across submenus. Front ends build their native menu from it each
// time it is shown.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

inline constexpr uint32_t kMfString = 0x0000;
inline constexpr uint32_t kMfPopup = 0x0010;
inline constexpr uint32_t kMfSeparator = 0x0800;
inline constexpr uint32_t kMfUnchecked = 0x0000;
inline constexpr uint32_t kMfChecked = 0x0008;

class CMenu;

enum class MenuItemKind { Command, Popup, Separator };

struct MenuItem {
    MenuItemKind kind = MenuItemKind::Command;
    uint32_t id = 0;
    std::string text;
    bool checked = false;
    bool radio = false;              // the check is drawn as a radio mark
    bool enabled = true;             // false: shown greyed, cannot be chosen
    const CMenu* submenu = nullptr;  // popup items; owned by its own CMenu
    // The key that does the same ("Shift+F"), shown beside the caption as
    // menus show keys; empty for none. The caption itself stays as it is.
    std::string keys;
};

class CMenu {
  public:
    CMenu() = default;
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;

    // Empties the menu, to be filled afresh.
    void CreatePopupMenu();

    void AppendMenu(uint32_t flags, uint32_t id, const std::string& text);
    void AppendMenu(uint32_t flags, CMenu& submenu, const std::string& text);
    void AppendSeparator() { AppendMenu(kMfSeparator, 0, {}); }
    // Appends every item of another menu as it stands, its submenus shared.
    void AppendItemsOf(const CMenu& other);
    // Appends `count` items of another menu from `first` on (no more than
    // it has), its submenus shared.
    void AppendItemsOf(const CMenu& other, size_t first, size_t count);

    // By command, in this menu and its submenus; an absent id changes nothing.
    // Returns the previous state as MF_CHECKED / MF_UNCHECKED, or -1 when absent.
    int32_t CheckMenuItem(uint32_t id, uint32_t check);
    // Clears every item of this menu and its submenus whose id lies in
    // [first, last], then radio-checks item `check` if present.
    void CheckMenuRadioItem(uint32_t first, uint32_t last, uint32_t check);
    // Enables or greys every command item of this menu and its submenus
    // whose id lies in [first, last].
    void EnableMenuItems(uint32_t first, uint32_t last, bool enabled);
    // Sets the key shown beside item `id` (in this menu or its submenus).
    void SetKeys(uint32_t id, const std::string& keys);
    // Replaces the text of item `id`; its check mark is cleared with it.
    void ModifyMenu(uint32_t id, const std::string& text);

    const std::vector<MenuItem>& Items() const { return items_; }
    // The item carrying `id` in this menu or its submenus.
    const MenuItem* FindItem(uint32_t id) const;

  private:
    MenuItem* FindMutable(uint32_t id);
    std::vector<MenuItem> items_;
    std::vector<CMenu*> submenus_;
};
