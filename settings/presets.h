// Presets: whole settings records under a name, each a file of the main
// file's own layout in a folder beside the settings, so a preset and a main
// file are interchangeable. A name becomes a file name, so only names that
// are one plain file name on every system are taken.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline constexpr std::string_view kPresetsFolder = "/Plenwick/presets";
inline constexpr std::string_view kPresetExtension = ".pwk";
// Longest name, in bytes of UTF-8.
inline constexpr size_t kMaxPresetNameBytes = 64;

// Why a name cannot be a preset's, or nothing when it can: empty, too long,
// not UTF-8, a path separator or another character some system refuses in a
// file name, a leading dot, a trailing dot or space, a device name.
std::optional<std::string> PresetNameProblem(std::string_view name);

// The name with spaces around it removed, as the save dialog's answer is taken.
std::string TrimPresetName(std::string_view name);

// The file of a preset in the presets folder.
std::string PresetPath(const std::string& folder, std::string_view name);

// The presets in the folder, in name order (letters compared without case,
// ties by bytes): every regular file named <name>.pwk whose name is one a
// preset may have. A missing folder has none.
std::vector<std::string> ListPresets(const std::string& folder);

// Less-than of two preset names in the list's order.
bool PresetNameLess(std::string_view a, std::string_view b);
