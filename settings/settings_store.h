// Where the settings live and how the record is loaded, saved and defaulted.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/geometry.h"
#include "settings/grid_settings.h"

inline constexpr std::string_view kSettingsFolder = "/Plenwick";
inline constexpr std::string_view kMainSettingsFile = "/Plenwick/gridData.pwk";
// Settings beyond the original record, beside the original files.
inline constexpr std::string_view kExtensionSettingsFile = "/Plenwick/plenwick.toml";
inline constexpr std::string_view kBackupSettingsFile = "/Plenwick/gridData2.pwk";

// Joins the application-data folder with a relative text exactly as passed.
// No folder, no path: loads and saves then fail.
std::optional<std::string> AppDataPath(const std::optional<std::string>& appDataFolder,
                                       std::string_view relative);

// Reads the file whole; on success the record and the list hold its values,
// on failure both are untouched.
bool LoadSettings(const std::string& path, GridSettings& settings, GuideKindList& guideKinds);

// Stores a copy of the record with the window rectangle and the list's text
// in place of the copy's own window fields and text.
bool SaveSettings(const std::string& path, const GridSettings& settings,
                  const GuideKindList& guideKinds, Rect windowRect, std::string* error = nullptr);

// The bytes SaveSettings writes for the record, the list and the rectangle.
std::vector<uint8_t> SettingsBytes(const GridSettings& settings, const GuideKindList& guideKinds,
                                   Rect windowRect);

// First-start values a damaged record's ratios are derived from again.
inline constexpr double kDefaultCustomAspect = 1.618;
inline constexpr int32_t kDefaultRatioIndex = 1;

// The first-start values on a desktop rectangle at a display scale (the
// first window 600 pixels wide at 1). Leaves the derived fields,
// the text and the list alone.
void ApplyDefaults(GridSettings& settings, Rect desktop, double scale = 1.0);

// Creates the settings folder; a folder that exists already is fine.
bool CreateSettingsFolder(const std::optional<std::string>& appDataFolder);
