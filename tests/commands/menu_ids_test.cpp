// The command identifiers as the tables give them: no identifier on two
// items, no identifier in two groups, every item in a group of its own
// menu, and every guide kind's item toggling that kind.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "commands/menu_tables.h"
#include "settings/guide_kinds.h"

namespace {

struct Placed {
    uint32_t id;
    std::string where;  // the menu, for the message
    std::optional<MenuId> menu;
};

// Every item a menu can show: the tables', the tray's, and the presets'
// items that the window appends (to apply, and in the Delete submenu).
std::vector<Placed> EveryItem() {
    std::vector<Placed> items;
    for (const MenuTable& table : MenuTables()) {
        for (const MenuEntry& e : table.entries) {
            if (e.kind == EntryKind::Command) {
                items.push_back(
                    {e.id, "menu " + std::to_string(static_cast<int>(table.menu)), table.menu});
            }
        }
    }
    for (const MenuEntry& e : TrayEntries()) {
        if (e.kind == EntryKind::Command) {
            items.push_back({e.id, "tray", std::nullopt});
        }
    }
    for (int32_t i = 0; i < kMaxPresetItems; ++i) {
        items.push_back({GroupOf(kApplyPresetCommands).IdOf(i), "presets", MenuId::Presets});
        items.push_back({GroupOf(kDeletePresetCommands).IdOf(i), "Delete", std::nullopt});
    }
    return items;
}

}  // namespace

TEST(MenuIds, EveryIdentifierIsOnOneItemAndInOneGroupOfItsMenu) {
    std::map<uint32_t, std::string> seen;
    for (const Placed& item : EveryItem()) {
        const auto [at, fresh] = seen.emplace(item.id, item.where);
        EXPECT_TRUE(fresh) << "identifier " << item.id << " is on an item of " << item.where
                           << " and of " << at->second;
        const CommandGroup* group = FindCommandGroup(item.id);
        ASSERT_NE(group, nullptr) << "identifier " << item.id << " of " << item.where
                                  << " reaches no group";
        if (item.menu) {
            EXPECT_EQ(group->menu, *item.menu) << "identifier " << item.id << " of " << item.where
                                               << " reaches a group of another menu";
        }
    }
    const auto groups = CommandGroups();
    for (size_t i = 0; i < groups.size(); ++i) {
        EXPECT_FALSE(groups[i].ids.IsEmpty()) << "group " << i;
        for (size_t j = i + 1; j < groups.size(); ++j) {
            const bool apart = groups[i].ids.last < groups[j].ids.first ||
                               groups[j].ids.last < groups[i].ids.first;
            EXPECT_TRUE(apart) << "groups " << i << " and " << j << " share identifiers "
                               << groups[j].ids.first << " to " << groups[j].ids.last;
        }
    }
}

TEST(MenuIds, EveryGuideKindsItemTogglesThatKind) {
    std::map<uint32_t, int32_t> lines;
    for (const MenuTable& table : MenuTables()) {
        if (table.menu != MenuId::Lines) {
            continue;
        }
        for (const MenuEntry& e : table.entries) {
            if (e.kind == EntryKind::Command) {
                lines[e.id] = 1;
            }
        }
    }
    for (const GuideKindRow& row : kGuideKindRows) {
        const CommandGroup* group = FindCommandGroup(row.commandId);
        ASSERT_NE(group, nullptr) << row.name;
        EXPECT_TRUE(group->guides) << row.name;
        EXPECT_EQ(group->ValueOf(row.commandId), row.kind) << row.name;
        // Every kind with a caption has its item; the one without has none.
        EXPECT_EQ(lines.count(row.commandId), row.caption != nullptr ? 1u : 0u) << row.name;
    }
}
