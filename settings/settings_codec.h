// The settings file's field order: 28 values packed one after the other.
#pragma once

#include <cstdint>
#include <vector>

#include "settings/archive.h"
#include "settings/grid_settings.h"

// Writes the record as stored: reserved ints as 0, reserved strings empty.
std::vector<uint8_t> EncodeSettings(const GridSettings& settings);

// The longest guide-kind text a file may hold. The program writes one entry
// per guide shown (a few dozen characters); a longer text is a damaged file.
inline constexpr uint64_t kMaxGuideKindsText = 64 * 1024;

// Reads the 28 fields into `out`; on false `out` is untouched.
bool DecodeSettings(ByteSource& source, GridSettings& out);
