#include "platform/win32/windows_api.h"
// after windows.h
#include <shlobj.h>

#include <algorithm>

#include "host/app_data_folder.h"
#include "platform/win32/os/wide_text.h"

// The roaming application-data folder, whatever the user's name is made of;
// the environment (HOME, XDG_CONFIG_HOME) plays no part.
std::optional<std::string> UserAppDataFolder() {
    wchar_t path[MAX_PATH] = {};
    if (FAILED(SHGetFolderPathW(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, path)) ||
        path[0] == L'\0') {
        return std::nullopt;
    }
    return Utf8OfWide(path);
}

std::string DisplayPath(const std::string& path) {
    std::string shown = path;
    std::replace(shown.begin(), shown.end(), '/', '\\');
    return shown;
}
