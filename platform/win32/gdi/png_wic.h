// PNG files through Windows Imaging Component, the platform's own codec.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "common/geometry.h"

// Writes top-down 0x00RRGGBB pixels as an 8-bit RGBA PNG; pixels of
// `transparentKey`, when given, become fully transparent. On failure
// returns false and sets `error`. The file is replaced whole: a failed write
// leaves the old file, or none.
bool WritePngWic(const uint32_t* pixels, int32_t width, int32_t height, const std::string& path,
                 std::optional<Colorref> transparentKey, std::string& error);
