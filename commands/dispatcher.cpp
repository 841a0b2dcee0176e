/*
 * Finds the group of a chosen identifier and runs its handler, or else returns the row's fixed
 * outcome with the identifier's value.
 */
#include "commands/dispatcher.h"

CommandOutcome ApplyCommand(uint32_t id, CommandState& st) {
    const CommandGroup* g = FindCommandGroup(id);
    // An identifier outside all groups changes nothing.
    if (g == nullptr) {
        return CommandOutcome{};
    }
    if (g->handler != nullptr) {
        return g->handler(*g, id, st);
    }
    return CommandOutcome{g->outcome, {}, g->ValueOf(id)};
}
