// What the command groups that change the state do: each sets its setting
// or the guide list, moves its marks and says what the window does next.
// The command tables name them in their rows.
#pragma once

#include <cstdint>
#include <type_traits>

#include "commands/menu_tables.h"

// A radio group whose choice is stored in one field of the record: the
// field takes the value, the mark moves, and the window does `Then`.
template <auto Field, CommandOutcome::Kind Then>
CommandOutcome ChooseValue(const CommandGroup& g, uint32_t id, CommandState& st) {
    using Type = std::remove_reference_t<decltype(st.settings.*Field)>;
    const int32_t value = g.ValueOf(id);
    if constexpr (std::is_same_v<Type, bool>) {
        st.settings.*Field = value != 0;
    } else {
        st.settings.*Field = static_cast<Type>(value);
    }
    st.menus[g.menu].CheckMenuRadioItem(g.commandRadio.first, g.commandRadio.last, id);
    return CommandOutcome{Then, {}, 0};
}

// The value such a field shows as the group's initial mark.
template <auto Field>
int32_t StoredValue(const GridSettings& settings) {
    return static_cast<int32_t>(settings.*Field);
}

CommandOutcome ToggleOnTop(const CommandGroup& g, uint32_t id, CommandState& st);
CommandOutcome ToggleGuide(const CommandGroup& g, uint32_t id, CommandState& st);
CommandOutcome HideAllGuides(const CommandGroup& g, uint32_t id, CommandState& st);
CommandOutcome ChooseAspect(const CommandGroup& g, uint32_t id, CommandState& st);
CommandOutcome OpenHelpPage(const CommandGroup& g, uint32_t id, CommandState& st);
CommandOutcome OpenProductPage(const CommandGroup& g, uint32_t id, CommandState& st);
CommandOutcome OpenContactPage(const CommandGroup& g, uint32_t id, CommandState& st);
CommandOutcome ChooseRatioLines(const CommandGroup& g, uint32_t id, CommandState& st);
// Kept in the extension file.
CommandOutcome ChooseSpiralTurn(const CommandGroup& g, uint32_t id, CommandState& st);
CommandOutcome ToggleContrastOutline(const CommandGroup& g, uint32_t id, CommandState& st);
