/*
 * Converts text between UTF-8 and UTF-16. Each direction asks Windows for the length first and
 * then fills a string of that size; empty input, or a conversion that fails to report a length,
 * gives an empty string.
 */
#include "platform/win32/os/wide_text.h"

#include "platform/win32/windows_api.h"

std::wstring WideOfUtf8(const std::string& text) {
    if (text.empty()) {
        return {};
    }
    // The explicit length keeps embedded nulls and leaves the terminator out of the count. The two
    // bytes of "é" give n = 1.
    const int n =
        MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring out(static_cast<size_t>(n > 0 ? n : 0), L'\0');
    if (n > 0) {
        MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), n);
    }
    return out;
}

std::string Utf8OfWide(const std::wstring& text) {
    if (text.empty()) {
        return {};
    }
    // Here n counts bytes: the single UTF-16 unit of the euro sign needs three.
    const int n = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                      nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<size_t>(n > 0 ? n : 0), '\0');
    if (n > 0) {
        WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), n,
                            nullptr, nullptr);
    }
    return out;
}
