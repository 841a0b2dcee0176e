// Identifiers of the program's resources.
#pragma once

#include <cstdint>

inline constexpr int32_t kIddAboutBox = 100;
inline constexpr uint32_t kIdsAboutBox = 101;
inline constexpr int32_t kIdrMainFrame = 128;  // application icon
inline constexpr int32_t kIdiSmallIcon = 137;
inline constexpr int32_t kIdcMoveCursor = 132;
inline constexpr int32_t kIdcSizeNwseCursor = 135;
inline constexpr int32_t kIdcSizeNeswCursor = 136;
inline constexpr int32_t kIddPlenwickDialog = 139;

// System-menu command of the About entry.
inline constexpr uint32_t kIdmAboutBox = 16;
