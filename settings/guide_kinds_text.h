// The text form of the guide-kind list as the settings file stores it:
// each value in decimal followed by a comma.
#pragma once

#include <string>
#include <string_view>

#include "settings/grid_settings.h"

std::string FormatGuideKinds(const GuideKindList& kinds);

// Empties the list and fills it from the text; text after the last comma is
// ignored and values are not range-checked.
void ParseGuideKinds(std::string_view text, GuideKindList& kinds);

// A decimal integer with an optional leading minus; conversion stops at the
// first non-digit and a token without leading digits gives 0. Values beyond
// 32 bits wrap.
int32_t StrToInt(std::string_view token);
