/*
 * Opens a file for binary reading through the wide-character call, so that a UTF-8 path is not
 * limited to the ANSI code page; null when that fails.
 */
#include <cstdio>

#include "host/file_open.h"
#include "platform/win32/os/wide_text.h"

std::FILE* OpenFileForReading(const std::string& utf8Path) {
    return _wfopen(WideOfUtf8(utf8Path).c_str(), L"rb");
}
