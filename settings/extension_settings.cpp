#include "settings/extension_settings.h"

namespace {

constexpr std::string_view kGuides = "guides";
constexpr std::string_view kSpiralTurn = "spiral_turn";
constexpr const char* kClockwise = "clockwise";
constexpr const char* kCounterClockwise = "counter-clockwise";
constexpr std::string_view kColors = "colors";
constexpr std::string_view kContrastOutline = "contrast_outline";

}  // namespace

void ReadExtensionSettings(const ExtensionFile& file, ExtensionSettings& settings) {
    if (const auto turn = file.GetString(kGuides, kSpiralTurn)) {
        if (*turn == kClockwise) {
            settings.spiralsCounterClockwise = false;
        } else if (*turn == kCounterClockwise) {
            settings.spiralsCounterClockwise = true;
        }
    }
    if (const auto outline = file.GetBool(kColors, kContrastOutline)) {
        settings.contrastOutline = *outline;
    }
}

void WriteExtensionSettings(const ExtensionSettings& settings, ExtensionFile& file) {
    file.SetString(kGuides, kSpiralTurn,
                   settings.spiralsCounterClockwise ? kCounterClockwise : kClockwise);
    file.SetBool(kColors, kContrastOutline, settings.contrastOutline);
}
