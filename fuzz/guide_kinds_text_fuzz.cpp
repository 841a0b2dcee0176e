// The guide-kind text: any text parses, and a parsed list written out and
// parsed again is the same list.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "settings/guide_kinds_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    GuideKindList kinds;
    ParseGuideKinds(std::string_view(reinterpret_cast<const char*>(data), size), kinds);
    GuideKindList again;
    ParseGuideKinds(FormatGuideKinds(kinds), again);
    if (again != kinds) {
        __builtin_trap();
    }
    return 0;
}
