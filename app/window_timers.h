// The overlay window's timers, by identifier.
#pragma once

#include <cstdint>

inline constexpr uint32_t kClickTimer = 1;  // a quick click on an edge handle
inline constexpr uint32_t kHoverTimer = 2;  // the handle near the pointer
inline constexpr uint32_t kSaveTimer = 3;   // a while after the last change
inline constexpr uint32_t kWheelTimer = 4;  // the pause that ends a wheel gesture
inline constexpr uint32_t kFitTimer = 5;    // a fit, once a menu is off the screen
