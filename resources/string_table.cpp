/*
 * Maps the About identifier to its menu caption, others to empty.
 */
#include "resources/string_table.h"

#include "resources/resource_ids.h"

std::string LoadResourceString(uint32_t id) {
    if (id == kIdsAboutBox) {
        return "&About Plenwick...";
    }
    return {};
}
