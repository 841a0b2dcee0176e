// A small modal dialog that asks for one line of text, built in memory (the
// program's resources hold no template for it).
#pragma once

#include <optional>
#include <string>

#include "platform/win32/windows_api.h"

// The text the user confirmed, nothing when the dialog was cancelled.
std::optional<std::wstring> AskTextDialog(HINSTANCE instance, HWND owner, const std::wstring& title,
                                          const std::wstring& prompt);
