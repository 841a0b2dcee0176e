// plenwick-settings OUT [--guides K,K,...] [--grid N] [--dots] [--zero N]
//                       [--ratio N] [--color N] [--transparency N] [--size WxH] [--at X,Y]
//                       [--on-top] [--border-inside] [--ratio-divide]
// plenwick-settings --print FILE
// plenwick-settings --guide-kinds
//
// Writes a settings file: the first-start defaults with the given changes.
// The gallery of guide pictures is made from such files; --guide-kinds
// lists every guide kind this version draws, its number and its name.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "settings/guide_kinds_text.h"
#include "settings/settings_store.h"
#include "settings/value_tables.h"

namespace {

bool ParseInt(const char* text, int32_t& out) {
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || value < -2147483647L - 1 || value > 2147483647L) {
        return false;
    }
    out = static_cast<int32_t>(value);
    return true;
}

int Usage() {
    std::fprintf(stderr,
                 "usage: plenwick-settings OUT [--guides K,K,...] [--grid N] [--dots] [--zero N] "
                 "[--ratio N] [--color N] [--transparency N] [--size WxH] [--at X,Y] [--on-top] "
                 "[--border-inside] [--ratio-divide]\n       "
                 "plenwick-settings --print FILE\n       plenwick-settings --guide-kinds\n");
    return 2;
}

// Prints the window rectangle and the guide list of a settings file.
int Print(const char* path) {
    GridSettings s;
    GuideKindList kinds;
    if (!LoadSettings(path, s, kinds)) {
        std::fprintf(stderr, "plenwick-settings: cannot read %s\n", path);
        return 2;
    }
    std::printf("window %d %d %d %d\nguides %s\ngrid %d\n", s.windowLeft, s.windowTop,
                s.windowWidth, s.windowHeight, FormatGuideKinds(kinds).c_str(), s.gridChoice);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        return Usage();
    }
    const std::string first = argv[1];
    if (first == "--print") {
        return argc == 3 ? Print(argv[2]) : Usage();
    }
    if (first == "--guide-kinds") {
        if (argc != 2) {
            return Usage();
        }
        for (const GuideKindRow& row : kGuideKindRows) {
            std::printf("%d %s\n", row.kind, row.name);
        }
        return 0;
    }
    if (first == "--help" || first == "-h") {
        Usage();
        return 0;
    }
    // An option where the output file belongs is a slip, not a file name.
    if (first.empty() || first[0] == '-') {
        return Usage();
    }
    GridSettings s;
    ApplyDefaults(s, Rect{0, 0, 1920, 1080});
    GuideKindList kinds;
    int32_t width = s.windowWidth;
    int32_t height = s.windowHeight;
    int32_t left = 100;
    int32_t top = 100;
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        bool ok = true;
        if (arg == "--dots") {
            s.gridStyle = 1;
            continue;
        }
        if (arg == "--on-top") {
            s.onTop = true;
            continue;
        }
        if (arg == "--border-inside") {
            s.borderOutside = false;
            continue;
        }
        if (arg == "--ratio-divide") {
            s.ratioMultiply = false;
            continue;
        }
        if (value == nullptr) {
            return Usage();
        }
        ++i;
        if (arg == "--guides") {
            ParseGuideKinds(std::string(value) + ",", kinds);
        } else if (arg == "--grid") {
            ok = ParseInt(value, s.gridChoice);
        } else if (arg == "--zero") {
            ok = ParseInt(value, s.zeroPoint);
        } else if (arg == "--ratio") {
            ok = ParseInt(value, s.ratioIndex);
        } else if (arg == "--transparency") {
            ok = ParseInt(value, s.transparency);
        } else if (arg == "--color") {
            ok = ParseInt(value, s.colorScheme);
        } else if (arg == "--at") {
            ok = std::sscanf(value, "%d,%d", &left, &top) == 2;
        } else if (arg == "--size") {
            ok = std::sscanf(value, "%dx%d", &width, &height) == 2 && width > 0 && height > 0;
        } else {
            return Usage();
        }
        if (!ok) {
            std::fprintf(stderr, "plenwick-settings: bad value for %s: %s\n", arg.c_str(), value);
            return 2;
        }
    }
    s.ratioValue = RatioForIndex(s.ratioIndex, s);
    if (!SaveSettings(argv[1], s, kinds, Rect{left, top, left + width, top + height})) {
        std::fprintf(stderr, "plenwick-settings: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
