// What the command groups that change the state do: each sets its setting
// or the guide list, moves its marks and says what the window does next.
// The command tables name them in their rows.
#pragma once

#include <cstdint>

#include "commands/menu_tables.h"

CommandOutcome ToggleOnTop(const CommandGroup& g, uint32_t id, CommandState& st);
CommandOutcome ChooseColorScheme(const CommandGroup& g, uint32_t id, CommandState& st);
CommandOutcome ToggleGuide(const CommandGroup& g, uint32_t id, CommandState& st);
CommandOutcome HideAllGuides(const CommandGroup& g, uint32_t id, CommandState& st);
CommandOutcome ChooseAspect(const CommandGroup& g, uint32_t id, CommandState& st);
CommandOutcome ChooseTransparency(const CommandGroup& g, uint32_t id, CommandState& st);
CommandOutcome OpenHelpPage(const CommandGroup& g, uint32_t id, CommandState& st);
CommandOutcome OpenProductPage(const CommandGroup& g, uint32_t id, CommandState& st);
CommandOutcome OpenContactPage(const CommandGroup& g, uint32_t id, CommandState& st);
CommandOutcome ChooseGrid(const CommandGroup& g, uint32_t id, CommandState& st);
CommandOutcome ChooseZeroPoint(const CommandGroup& g, uint32_t id, CommandState& st);
CommandOutcome ChooseRatioLines(const CommandGroup& g, uint32_t id, CommandState& st);
CommandOutcome ChooseBorder(const CommandGroup& g, uint32_t id, CommandState& st);
CommandOutcome ChooseRatioMode(const CommandGroup& g, uint32_t id, CommandState& st);
CommandOutcome ChooseGridStyle(const CommandGroup& g, uint32_t id, CommandState& st);
// Kept in the extension file.
CommandOutcome ChooseSpiralTurn(const CommandGroup& g, uint32_t id, CommandState& st);
CommandOutcome ToggleContrastOutline(const CommandGroup& g, uint32_t id, CommandState& st);
