/*
 * Moves the settings record and the guide list between memory and a file, and sets the values of a
 * first start. Loading decodes into locals and hands them over once everything has been read.
 * Saving puts the list and the window rectangle into a copy of the record, encodes it and passes
 * the bytes to ReplaceFileContents. ApplyDefaults sets the ratio indices but leaves ratioValue and
 * aspectRatio to DeriveRatios.
 */
#include "settings/settings_store.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

#include "common/scale.h"
#include "host/file_open.h"
#include "host/file_replace.h"
#include "settings/guide_kinds_text.h"
#include "settings/settings_codec.h"

std::optional<std::string> AppDataPath(const std::optional<std::string>& appDataFolder,
                                       std::string_view relative) {
    // An empty folder counts as none; joined, it would give a path starting at the root,
    // "/Plenwick".
    if (!appDataFolder || appDataFolder->empty()) {
        return std::nullopt;
    }
    return *appDataFolder + std::string(relative);
}

namespace {

struct FileCloser {
    // unique_ptr skips its deleter for a null pointer, so a failed open never reaches fclose.
    void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

bool LoadSettings(const std::string& path, GridSettings& settings, GuideKindList& guideKinds) {
    std::error_code error;
    const std::filesystem::path fsPath = PathOfUtf8(path);
    // Gives false for a missing path, a folder and a failed query alike.
    if (!std::filesystem::is_regular_file(fsPath, error)) {
        return false;
    }
    const uintmax_t size = std::filesystem::file_size(fsPath, error);
    if (error) {
        return false;
    }
    std::unique_ptr<std::FILE, FileCloser> file(OpenFileForReading(path));
    if (!file) {
        return false;
    }
    FileSource source(file.get(), size);
    GridSettings loaded;
    if (!DecodeSettings(source, loaded)) {
        return false;
    }
    GuideKindList kinds;
    // Parsing has to come before the record is moved away below.
    ParseGuideKinds(loaded.guideKindsText, kinds);
    settings = std::move(loaded);
    guideKinds = std::move(kinds);
    return true;
}

std::vector<uint8_t> SettingsBytes(const GridSettings& settings, const GuideKindList& guideKinds,
                                   Rect windowRect) {
    GridSettings copy = settings;
    copy.windowLeft = windowRect.left;
    copy.windowTop = windowRect.top;
    copy.windowWidth = windowRect.Width();
    copy.windowHeight = windowRect.Height();
    copy.guideKindsText = FormatGuideKinds(guideKinds);
    return EncodeSettings(copy);
}

bool SaveSettings(const std::string& path, const GridSettings& settings,
                  const GuideKindList& guideKinds, Rect windowRect, std::string* error) {
    return ReplaceFileContents(path, SettingsBytes(settings, guideKinds, windowRect), error);
}

void ApplyDefaults(GridSettings& s, Rect desktop, double scale) {
    s.customAspect = kDefaultCustomAspect;
    s.onTop = false;
    s.borderOutside = true;
    s.ratioMultiply = true;
    s.gridChoice = 4;
    s.gridStyle = 0;
    s.wheelStep = 5;
    s.transparency = 0;
    s.aspectIndex = 0;
    s.ratioIndex = kDefaultRatioIndex;
    s.aspectLocked = false;
    s.zeroPoint = 0;
    s.colorScheme = 4;
    // 600 x 370 at scale 1; the frame keeps its proportion at any scale.
    s.windowWidth = ScaledSide(600, scale);
    // Divides by the customAspect set above: at scale 1, 600 / 1.618 is 370.8, cut to 370.
    s.windowHeight = static_cast<int32_t>(s.windowWidth / s.customAspect);
    s.windowLeft = (desktop.right - desktop.left - s.windowWidth) / 2;
    s.windowTop = (desktop.bottom - s.windowHeight - desktop.top) / 2;
}

bool CreateSettingsFolder(const std::optional<std::string>& appDataFolder) {
    const auto folder = AppDataPath(appDataFolder, kSettingsFolder);
    if (!folder) {
        return false;
    }
    std::error_code error;
    std::filesystem::create_directories(PathOfUtf8(*folder), error);
    // create_directories also returns false for a folder that exists, so success is read from the
    // error code.
    return !error;
}
