// The command dispatcher: a chosen identifier changes one setting or the
// guide list and moves the check marks, as its command group's row says;
// what only the window can do comes back as the outcome.
#pragma once

#include <cstdint>

#include "commands/menu_tables.h"

CommandOutcome ApplyCommand(uint32_t id, CommandState& state);
