// Native popup menus from the core's menu model: items, separators,
// submenus, check marks and radio marks as the model holds them.
#pragma once

#include "host/menu.h"
#include "platform/win32/windows_api.h"

// A new popup menu (with its submenus) for the model; the caller destroys it.
HMENU BuildNativeMenu(const CMenu& menu);
