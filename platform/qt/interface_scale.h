// The scale of the program's dialogs, menus and About box on Linux. Qt's
// own scaling is off (the overlay works in screen pixels), so Qt sizes their
// text by the screen's logical DPI (Xft.dpi) alone; a larger scale the user
// wished for (QT_SCALE_FACTOR, QT_SCREEN_SCALE_FACTORS) enlarges the
// application's font to match, and pictures are drawn at the scale.
#pragma once

#include "platform/linux/display_scale.h"

// Takes the primary screen's scale; call once the application exists.
void FollowInterfaceScale(const ScaleWish& wish);

// The primary screen's scale as FollowInterfaceScale found it (1 before).
double InterfaceScale();
