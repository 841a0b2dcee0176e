// UTF-8 and UTF-16 text for the wide Windows API.
#pragma once

#include <string>

std::wstring WideOfUtf8(const std::string& text);
std::string Utf8OfWide(const std::wstring& text);
