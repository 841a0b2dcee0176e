// What a stored record shows as, derived as the window derives it when it
// shows the record: the two ratios from their indices, and the colours of
// its scheme with the extension file's line colour over them.
#pragma once

#include <optional>

#include "settings/grid_settings.h"
#include "settings/value_tables.h"

void DeriveRatios(GridSettings& settings);

// The colours of `scheme` (all zero for a scheme no table has, as a window
// has before any scheme), the line colour `customLine` where there is one.
ColorScheme ShownColours(int32_t scheme, const std::optional<Colorref>& customLine);
