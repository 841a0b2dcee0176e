#include "commands/dispatcher.h"

#include <algorithm>

#include "settings/value_tables.h"
#include "settings/web_links.h"

namespace {

// Follows the ratio lines: the Width/Height choice that re-fits the frame
// whenever the ratio-lines value changes.
constexpr int32_t kAspectFollowsRatioLines = 18;

CommandOutcome Outcome(CommandOutcome::Kind kind) {
    return CommandOutcome{kind, {}, 0};
}

void Radio(const CommandGroup& g, const MenuSet& menus, uint32_t id) {
    menus[g.menu].CheckMenuRadioItem(g.commandRadio.first, g.commandRadio.last, id);
}

CommandOutcome ToggleGuide(const CommandGroup& g, uint32_t id, CommandState& st) {
    const int32_t kind = g.ValueOf(id);
    if (std::erase(st.guideKinds, kind) > 0) {
        st.menus[g.menu].CheckMenuItem(id, kMfUnchecked);
    } else {
        st.menus[g.menu].CheckMenuItem(id, kMfChecked);
        st.guideKinds.push_back(kind);
    }
    return Outcome(CommandOutcome::Repaint);
}

CommandOutcome HideAllGuides(const CommandGroup& g, CommandState& st) {
    st.guideKinds.clear();
    // Every guide identifier up to this item, also those no item carries.
    const CommandGroup& guides = GroupOf(CommandAction::ToggleGuide);
    for (uint32_t item = guides.ids.first; item <= g.ids.last; ++item) {
        st.menus[g.menu].CheckMenuItem(item, kMfUnchecked);
    }
    // And the items of the kinds from 18 on.
    for (const CommandGroup& other : CommandGroups()) {
        if (other.action == CommandAction::ToggleGuide && &other != &guides) {
            for (uint32_t item = other.ids.first; item <= other.ids.last; ++item) {
                st.menus[other.menu].CheckMenuItem(item, kMfUnchecked);
            }
        }
    }
    return Outcome(CommandOutcome::Repaint);
}

CommandOutcome ChooseAspect(const CommandGroup& g, uint32_t id, CommandState& st) {
    GridSettings& s = st.settings;
    const int32_t index = g.ValueOf(id);
    if (index == s.aspectIndex) {
        return Outcome(CommandOutcome::Nothing);
    }
    s.aspectLocked = index != 0;
    s.aspectIndex = index;
    s.aspectRatio = RatioForIndex(index, s);
    Radio(g, st.menus, id);
    return Outcome(CommandOutcome::Refit);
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
    if (s.aspectIndex == kAspectFollowsRatioLines) {
        s.aspectRatio = s.ratioValue;
        return Outcome(CommandOutcome::Refit);
    }
    return Outcome(CommandOutcome::Repaint);
}

CommandOutcome OpenPage(std::string_view path) {
    return CommandOutcome{CommandOutcome::OpenWebPage, WebPage(path), 0};
}

}  // namespace

CommandOutcome ApplyCommand(uint32_t id, CommandState& st) {
    const CommandGroup* found = FindCommandGroup(id);
    if (found == nullptr) {
        return Outcome(CommandOutcome::Nothing);
    }
    const CommandGroup& g = *found;
    GridSettings& s = st.settings;
    const int32_t value = g.ValueOf(id);
    switch (g.action) {
        case CommandAction::ToggleOnTop:
            s.onTop = !s.onTop;
            st.menus[g.menu].CheckMenuItem(id, s.onTop ? kMfChecked : kMfUnchecked);
            return Outcome(CommandOutcome::TopmostChanged);
        case CommandAction::Close:
            return Outcome(CommandOutcome::Close);
        case CommandAction::SavePicture:
            return Outcome(CommandOutcome::SavePicture);
        case CommandAction::CustomColour:
            return Outcome(CommandOutcome::ChooseColour);
        case CommandAction::ContrastOutline:
            if (st.extension == nullptr) {
                return Outcome(CommandOutcome::Nothing);
            }
            st.extension->contrastOutline = !st.extension->contrastOutline;
            st.menus[g.menu].CheckMenuItem(
                id, st.extension->contrastOutline ? kMfChecked : kMfUnchecked);
            return Outcome(CommandOutcome::ExtensionChanged);
        case CommandAction::ColorScheme:
            Radio(g, st.menus, id);
            s.colorScheme = value;
            return Outcome(CommandOutcome::ColorsChanged);
        case CommandAction::ToggleGuide:
            return ToggleGuide(g, id, st);
        case CommandAction::HideAllGuides:
            return HideAllGuides(g, st);
        case CommandAction::AspectIndex:
            return ChooseAspect(g, id, st);
        case CommandAction::Transparency:
            Radio(g, st.menus, id);
            s.transparency = value;
            return Outcome(CommandOutcome::LayeringChanged);
        case CommandAction::HelpPage:
            return OpenPage(kHelpPagePath);
        case CommandAction::ProductPage:
            return OpenPage(kProductPagePath);
        case CommandAction::ContactPage:
            return OpenPage(kContactPagePath);
        case CommandAction::About:
            return Outcome(CommandOutcome::ShowAbout);
        case CommandAction::GridChoice:
            s.gridChoice = value;
            Radio(g, st.menus, id);
            return Outcome(CommandOutcome::Repaint);
        case CommandAction::ZeroPoint:
            Radio(g, st.menus, id);
            s.zeroPoint = value;
            return Outcome(CommandOutcome::Repaint);
        case CommandAction::RatioIndex:
            return ChooseRatioLines(g, id, st);
        case CommandAction::BorderOutside:
            Radio(g, st.menus, id);
            s.borderOutside = value != 0;
            return Outcome(CommandOutcome::Repaint);
        case CommandAction::RatioMultiply:
            Radio(g, st.menus, id);
            s.ratioMultiply = value != 0;
            return Outcome(CommandOutcome::Repaint);
        case CommandAction::GridStyle:
            s.gridStyle = static_cast<uint8_t>(value);
            Radio(g, st.menus, id);
            return Outcome(CommandOutcome::Repaint);
        case CommandAction::SpiralTurn:
            if (st.extension == nullptr || st.extension->spiralsCounterClockwise == (value != 0)) {
                return Outcome(CommandOutcome::Nothing);
            }
            st.extension->spiralsCounterClockwise = value != 0;
            Radio(g, st.menus, id);
            return Outcome(CommandOutcome::ExtensionChanged);
        case CommandAction::SavePreset:
            return Outcome(CommandOutcome::SavePreset);
        case CommandAction::ApplyPreset:
            return CommandOutcome{CommandOutcome::ApplyPreset, {}, value};
        case CommandAction::DeletePreset:
            return CommandOutcome{CommandOutcome::DeletePreset, {}, value};
        case CommandAction::ShowHide:
            return Outcome(CommandOutcome::ShowHide);
        case CommandAction::Quit:
            return Outcome(CommandOutcome::Close);
    }
    return Outcome(CommandOutcome::Nothing);
}
