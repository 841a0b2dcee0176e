// The About box on dialog template 100, with the two link controls.
#pragma once

#include "platform/win32/windows_api.h"

// Runs the box modally over `owner`.
void RunAboutBox(HINSTANCE instance, HWND owner);
