#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "host/app_data_folder.h"
#include "host/file_open.h"
#include "host/file_replace.h"
#include "platform/win32/os/wide_text.h"
#include "platform/win32/windows_api.h"
#include "settings/settings_store.h"
#include "support/temp_folder.h"

namespace {

// Files in the folder, by their UTF-8 names.
std::vector<std::string> Entries(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(PathOfUtf8(folder))) {
        const std::u8string name = e.path().filename().u8string();
        names.emplace_back(name.begin(), name.end());
    }
    return names;
}

}  // namespace

// A user name with letters outside the ANSI code page: the settings go
// through the wide API both ways.
TEST(Win32Files, SettingsInAFolderNamedBeyondTheCodePage) {
    TempFolder temp;
    const std::string folder = temp.Path() + "/\xC5\x81\xC3\xB3\xC5\xBA\xE6\x97\xA5";
    ASSERT_TRUE(std::filesystem::create_directory(PathOfUtf8(folder)));
    const std::string path = folder + "/gridData.pwk";
    GridSettings s;
    ApplyDefaults(s, Rect{0, 0, 1920, 1080});
    s.gridChoice = 12;
    ASSERT_TRUE(SaveSettings(path, s, {3, 0}, Rect{10, 20, 410, 320}));
    GridSettings loaded;
    GuideKindList kinds;
    ASSERT_TRUE(LoadSettings(path, loaded, kinds));
    EXPECT_EQ(loaded.gridChoice, 12);
    EXPECT_EQ(loaded.windowWidth, 400);
    EXPECT_EQ(kinds, (GuideKindList{3, 0}));
    EXPECT_EQ(Entries(folder), std::vector<std::string>{"gridData.pwk"}) << "no temporary file";
}

TEST(Win32Files, ReplacementKeepsReadOnlyFilesAndNeedsTheFolder) {
    TempFolder temp;
    const std::string path = temp / "gridData.pwk";
    ASSERT_TRUE(ReplaceFileContents(path, {1, 2, 3}));
    ASSERT_TRUE(ReplaceFileContents(path, {4, 5}));
    EXPECT_EQ(ReadBytes(path), (std::vector<uint8_t>{4, 5}));
    const std::wstring wide = WideOfUtf8(path);
    SetFileAttributesW(wide.c_str(), FILE_ATTRIBUTE_READONLY);
    EXPECT_FALSE(ReplaceFileContents(path, {6}));
    EXPECT_EQ(ReadBytes(path), (std::vector<uint8_t>{4, 5}));
    SetFileAttributesW(wide.c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_FALSE(ReplaceFileContents(temp / "missing/gridData.pwk", {1}));
    EXPECT_EQ(Entries(temp.Path()), std::vector<std::string>{"gridData.pwk"});
}

// The roaming folder comes from the system, never from the variables a
// Linux session passes on.
TEST(Win32Files, AppDataFolderIgnoresHomeAndXdg) {
    _putenv("XDG_CONFIG_HOME=C:\\elsewhere");
    _putenv("HOME=C:\\elsewhere");
    const auto folder = UserAppDataFolder();
    ASSERT_TRUE(folder.has_value());
    EXPECT_EQ(folder->find("elsewhere"), std::string::npos) << *folder;
    EXPECT_NE(folder->find("Roaming"), std::string::npos) << *folder;
}

// Temporary files of saves whose process has ended go; the file itself, the
// running process's and other files stay.
TEST(Win32Files, StaleTemporariesAreRemoved) {
    TempFolder temp;
    const std::string path = temp / "gridData.pwk";
    const std::string gone = temp / ".gridData.pwk.plenwick-4294967290-00a1b2.tmp";
    const std::string mine =
        temp / (".gridData.pwk.plenwick-" + std::to_string(GetCurrentProcessId()) + "-00a1b3.tmp");
    const std::string other = path + ".4294967290.1234.0";
    const std::string backup = path + ".20241215.backup";
    for (const std::string& name : {path, gone, mine, other, backup}) {
        WriteBytes(name, {1});
    }
    RemoveStaleTemporaries(temp.Path());
    EXPECT_FALSE(std::filesystem::exists(gone));
    for (const std::string& name : {path, mine, other, backup}) {
        EXPECT_TRUE(std::filesystem::exists(name)) << name;
    }
}

// Paths in messages are in the system's own form, one kind of separator.
TEST(Win32Files, PathsAreShownWithBackslashesOnly) {
    const auto folder = UserAppDataFolder();
    ASSERT_TRUE(folder.has_value());
    const std::string shown = DisplayPath(*folder + "/Plenwick/gridData.pwk");
    EXPECT_EQ(shown.find('/'), std::string::npos) << shown;
    EXPECT_NE(shown.find("Roaming\\Plenwick\\gridData.pwk"), std::string::npos) << shown;
}
