// <windows.h> for the Windows front end. It defines macros for the A/W
// pairs of its functions, some of which share the names of the core's own
// operations (DrawSurface::TextOut, CMenu::AppendMenu, WindowHost::LoadCursor
// ...); they are taken away here, and this code calls the A or W function by
// its full name.
#pragma once

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#undef AppendMenu
#undef DrawText
#undef LoadCursor
#undef LoadIcon
#undef ModifyMenu
#undef TextOut
