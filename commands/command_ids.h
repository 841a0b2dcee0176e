// Command identifiers of the popup menu.
#pragma once

#include <cstdint>

inline constexpr uint32_t kCmdOnTop = 510;
inline constexpr uint32_t kCmdClose = 515;
inline constexpr uint32_t kCmdColorFirst = 530;  // + scheme, 530..539
// Kinds from 18 on have identifiers of their own and do not continue this range.
inline constexpr uint32_t kCmdGuideFirst = 540;  // + GuideKind, 540..557
inline constexpr uint32_t kCmdHideAllGuides = 559;
inline constexpr uint32_t kCmdAspectFirst = 560;  // + aspect index, 560..579
// Index 18: 560 + 18.
inline constexpr uint32_t kCmdAspectRatioLines = 578;
inline constexpr uint32_t kCmdAspectCustom = 579;
inline constexpr uint32_t kCmdTransparentFirst = 580;  // + level, 580..587
inline constexpr uint32_t kCmdHelpTopics = 590;
inline constexpr uint32_t kCmdCheckForUpdate = 591;
inline constexpr uint32_t kCmdHomePage = 592;
inline constexpr uint32_t kCmdContactForm = 593;
inline constexpr uint32_t kCmdAbout = 594;
// The number after 600 is the stored choice, not a position: 605 and 607..609 have no item.
inline constexpr uint32_t kCmdGridFirst = 600;        // + grid choice, 600..616
inline constexpr uint32_t kCmdZeroPointFirst = 620;   // + corner, 620..623
// Index 0 would be 640, which has no item; neither has 643.
inline constexpr uint32_t kCmdRatioLinesFirst = 640;  // + ratio index, 641..657
// The first of the pair, 690, stands for borderOutside being true, so this is not an offset added
// to the stored value. The same goes for 693 and ratioMultiply.
inline constexpr uint32_t kCmdBorderOutside = 690;
inline constexpr uint32_t kCmdBorderInside = 691;
inline constexpr uint32_t kCmdRatioMultiply = 693;
inline constexpr uint32_t kCmdRatioDivide = 694;
inline constexpr uint32_t kCmdGridLine = 700;
inline constexpr uint32_t kCmdGridDot = 701;
