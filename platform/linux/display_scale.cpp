/*
 * Works out how large the chrome is on a screen. ReadScaleWish and XftDpi turn outside text into
 * numbers, and ScreenScale picks the first source that applies and multiplies it by the global
 * wish. Text that is no positive number counts as not given, so nothing here reports an error.
 */
#include "platform/linux/display_scale.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

#include "common/scale.h"

namespace {

// The number must fill the whole text: "1.5" passes, while "2x", "0", "inf" and "nan" give
// nothing.
std::optional<double> PositiveNumber(const std::string& text) {
    if (text.empty()) {
        return std::nullopt;
    }
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (end != text.c_str() + text.size() || !std::isfinite(value) || value <= 0) {
        return std::nullopt;
    }
    return value;
}

// A blank text makes both searches return npos, so that case is decided before substr could throw
// on it.
std::string Trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t");
    const size_t last = text.find_last_not_of(" \t\r");
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

double NearestStep(double value, double step) {
    return std::round(value / step) * step;
}

// A reported density is taken between these; outside them the monitor's
// size is not known (0 mm) or not believable.
constexpr double kLowestDpi = 50;
constexpr double kHighestDpi = 600;

}  // namespace

ScaleWish ReadScaleWish(const Environment& environment) {
    ScaleWish wish;
    if (const auto global = environment("QT_SCALE_FACTOR")) {
        wish.global = PositiveNumber(Trimmed(*global)).value_or(1.0);
    }
    if (const auto screens = environment("QT_SCREEN_SCALE_FACTORS")) {
        std::istringstream parts(*screens);
        std::string part;
        while (std::getline(parts, part, ';')) {
            // Each entry is judged by itself, so one variable can fill both the list and the map;
            // a repeated name keeps its last good value.
            const size_t equals = part.find('=');
            if (equals == std::string::npos) {
                if (const auto value = PositiveNumber(Trimmed(part))) {
                    wish.byIndex.push_back(*value);
                }
            } else if (const auto value = PositiveNumber(Trimmed(part.substr(equals + 1)))) {
                wish.byName[Trimmed(part.substr(0, equals))] = *value;
            }
        }
    }
    return wish;
}

std::optional<double> XftDpi(const std::string& resources) {
    std::istringstream lines(resources);
    std::string line;
    std::optional<double> dpi;
    while (std::getline(lines, line)) {
        const size_t colon = line.find(':');
        if (colon == std::string::npos || Trimmed(line.substr(0, colon)) != "Xft.dpi") {
            continue;
        }
        dpi = PositiveNumber(Trimmed(line.substr(colon + 1)));  // the last one counts
    }
    return dpi;
}

// The step matters: Xft.dpi 120 is 1.25 and stays 1.25, while a physical 120 is rounded to halves
// and becomes 1.5. A density outside the limits leaves 1.0.
double ScreenScale(const ScaleWish& wish, int index, const std::string& name,
                   std::optional<double> xftDpi, double physicalDpi) {
    double base = 1.0;
    if (const auto named = wish.byName.find(name); named != wish.byName.end()) {
        base = named->second;
    } else if (index >= 0 && static_cast<size_t>(index) < wish.byIndex.size()) {
        base = wish.byIndex[static_cast<size_t>(index)];
    } else if (xftDpi) {
        base = NearestStep(*xftDpi / 96.0, 0.25);
    } else if (physicalDpi >= kLowestDpi && physicalDpi <= kHighestDpi) {
        base = NearestStep(physicalDpi / 96.0, 0.5);
    }
    // The clamp comes last, on the product: a screen wish of 0.5 with a global 4 gives 2, where
    // clamping the 0.5 first would give 4.
    return ClampScale(base * wish.global);
}
