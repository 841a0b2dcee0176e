/*
 * Carries out the menu commands that change state or open a web page. A handler receives the group
 * that matched, the chosen identifier and the shared CommandState, and turns the identifier into a
 * value with the group's ValueOf where it needs one. It then writes the settings, the guide list
 * or the extension settings, moves the marks in the group's own menu and returns what the window
 * must do next. The handlers do no painting or resizing themselves; the page handlers leave the
 * state untouched and only return a path's page.
 */
#include "commands/command_handlers.h"

#include <algorithm>
#include <string_view>

#include "settings/value_tables.h"
#include "settings/web_links.h"

namespace {

// Follows the ratio lines: the Width/Height choice that re-fits the frame
// whenever the ratio-lines value changes.
constexpr int32_t kAspectFollowsRatioLines = 18;

// An outcome that carries neither text nor a value.
CommandOutcome Outcome(CommandOutcome::Kind kind) {
    return CommandOutcome{kind, {}, 0};
}

// Uses the group's commandRadio, which may end elsewhere than the buildRadio used when the menus
// are built.
void Radio(const CommandGroup& g, const MenuSet& menus, uint32_t id) {
    menus[g.menu].CheckMenuRadioItem(g.commandRadio.first, g.commandRadio.last, id);
}

CommandOutcome OpenPage(std::string_view path) {
    return CommandOutcome{CommandOutcome::OpenWebPage, WebPage(path), 0};
}

}  // namespace

CommandOutcome ToggleOnTop(const CommandGroup& g, uint32_t id, CommandState& st) {
    st.settings.onTop = !st.settings.onTop;
    st.menus[g.menu].CheckMenuItem(id, st.settings.onTop ? kMfChecked : kMfUnchecked);
    return Outcome(CommandOutcome::TopmostChanged);
}

// The guide list itself tells whether a guide is on, so list and mark change together. A guide
// switched on goes to the end of the list.
CommandOutcome ToggleGuide(const CommandGroup& g, uint32_t id, CommandState& st) {
    const int32_t kind = g.ValueOf(id);
    // std::erase removes all equal entries and returns how many, so a kind listed twice is
    // switched off by one click.
    if (std::erase(st.guideKinds, kind) > 0) {
        st.menus[g.menu].CheckMenuItem(id, kMfUnchecked);
    } else {
        st.menus[g.menu].CheckMenuItem(id, kMfChecked);
        st.guideKinds.push_back(kind);
    }
    return Outcome(CommandOutcome::Repaint);
}

CommandOutcome HideAllGuides(const CommandGroup& g, uint32_t /*id*/, CommandState& st) {
    st.guideKinds.clear();
    // Every identifier of the guide groups, also those no item carries, and
    // up to this item in the original one.
    for (const CommandGroup& guides : CommandGroups()) {
        if (!guides.guides) {
            continue;
        }
        // A guide group that ends before this item is extended up to it: 540..558 becomes
        // 540..559. A group that ends at or after it keeps its own end.
        const uint32_t last = guides.ids.last < g.ids.first ? g.ids.last : guides.ids.last;
        for (uint32_t item = guides.ids.first; item <= last; ++item) {
            st.menus[guides.menu].CheckMenuItem(item, kMfUnchecked);
        }
    }
    return Outcome(CommandOutcome::Repaint);
}

CommandOutcome ChooseAspect(const CommandGroup& g, uint32_t id, CommandState& st) {
    GridSettings& s = st.settings;
    const int32_t index = g.ValueOf(id);
    // Choosing the current ratio again returns early, so the window is not refitted.
    if (index == s.aspectIndex) {
        return Outcome(CommandOutcome::Nothing);
    }
    // Index 0 is Free Size, which leaves the ratio unlocked; every other index locks it.
    s.aspectLocked = index != 0;
    s.aspectIndex = index;
    s.aspectRatio = RatioForIndex(index, s);
    Radio(g, st.menus, id);
    return Outcome(CommandOutcome::Refit);
}

CommandOutcome OpenHelpPage(const CommandGroup& /*g*/, uint32_t /*id*/, CommandState& /*st*/) {
    return OpenPage(kHelpPagePath);
}

CommandOutcome OpenProductPage(const CommandGroup& /*g*/, uint32_t /*id*/, CommandState& /*st*/) {
    return OpenPage(kProductPagePath);
}

CommandOutcome OpenContactPage(const CommandGroup& /*g*/, uint32_t /*id*/, CommandState& /*st*/) {
    return OpenPage(kContactPagePath);
}

CommandOutcome ChooseRatioLines(const CommandGroup& g, uint32_t id, CommandState& st) {
    GridSettings& s = st.settings;
    const int32_t index = g.ValueOf(id);
    if (index == s.ratioIndex) {
        return Outcome(CommandOutcome::Nothing);
    }
    s.ratioIndex = index;
    s.ratioValue = RatioForIndex(index, s);
    Radio(g, st.menus, id);
    // With Width/Height on "Ratio Lines" the frame takes the new ratio too, so a refit is needed
    // where a repaint would otherwise do.
    if (s.aspectIndex == kAspectFollowsRatioLines) {
        s.aspectRatio = s.ratioValue;
        return Outcome(CommandOutcome::Refit);
    }
    return Outcome(CommandOutcome::Repaint);
}

CommandOutcome ChooseSpiralTurn(const CommandGroup& g, uint32_t id, CommandState& st) {
    const bool counterClockwise = g.ValueOf(id) != 0;
    // The extension settings are optional: without them, or with the turn already as chosen,
    // neither value nor mark changes.
    if (st.extension == nullptr || st.extension->spiralsCounterClockwise == counterClockwise) {
        return Outcome(CommandOutcome::Nothing);
    }
    st.extension->spiralsCounterClockwise = counterClockwise;
    Radio(g, st.menus, id);
    return Outcome(CommandOutcome::ExtensionChanged);
}

CommandOutcome ToggleContrastOutline(const CommandGroup& g, uint32_t id, CommandState& st) {
    if (st.extension == nullptr) {
        return Outcome(CommandOutcome::Nothing);
    }
    st.extension->contrastOutline = !st.extension->contrastOutline;
    st.menus[g.menu].CheckMenuItem(id, st.extension->contrastOutline ? kMfChecked : kMfUnchecked);
    return Outcome(CommandOutcome::ExtensionChanged);
}
