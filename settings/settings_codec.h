// The settings file's field order: 28 values packed one after the other.
#pragma once

#include <cstdint>
#include <vector>

#include "settings/archive.h"
#include "settings/grid_settings.h"

// Writes the record as stored: reserved ints as 0, reserved strings empty.
std::vector<uint8_t> EncodeSettings(const GridSettings& settings);

// Reads the 28 fields into `out`; on false `out` is untouched.
bool DecodeSettings(ByteSource& source, GridSettings& out);
