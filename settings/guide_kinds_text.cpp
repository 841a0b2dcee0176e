/*
 * Turns a list of guide kinds into comma-terminated decimal text and back. The parser hands the
 * piece before each comma to StrToInt, so values come back in the order they were written.
 */
#include "settings/guide_kinds_text.h"

#include "common/number_text.h"

std::string FormatGuideKinds(const GuideKindList& kinds) {
    std::string text;
    for (int32_t kind : kinds) {
        text += NumberText(kind);
        text += ',';
    }
    return text;
}

int32_t StrToInt(std::string_view token) {
    size_t pos = 0;
    bool negative = false;
    if (pos < token.size() && token[pos] == '-') {
        negative = true;
        ++pos;
    }
    uint32_t value = 0;
    for (; pos < token.size() && token[pos] >= '0' && token[pos] <= '9'; ++pos) {
        value = value * 10u + static_cast<uint32_t>(token[pos] - '0');
    }
    if (negative) {
        // Unsigned arithmetic wraps cleanly: "-2147483648" reaches 2147483648 here and keeps those
        // bits when negated.
        value = 0u - value;
    }
    return static_cast<int32_t>(value);
}

void ParseGuideKinds(std::string_view text, GuideKindList& kinds) {
    kinds.clear();
    size_t start = 0;
    // "3,,7" stores 3 and 0; no comma follows the 7.
    for (size_t comma = text.find(',', start); comma != std::string_view::npos;
         comma = text.find(',', start)) {
        kinds.push_back(StrToInt(text.substr(start, comma - start)));
        start = comma + 1;
    }
}
