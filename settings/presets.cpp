#include "settings/presets.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <system_error>

#include "common/ascii_text.h"
#include "host/file_open.h"

namespace {

bool ValidUtf8(std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<uint8_t>(text[i]);
        size_t extra = 0;
        uint32_t code = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if ((lead & 0xE0) == 0xC0) {
            extra = 1;
            code = lead & 0x1Fu;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2;
            code = lead & 0x0Fu;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3;
            code = lead & 0x07u;
        } else {
            return false;
        }
        if (i + extra >= text.size()) {
            return false;
        }
        for (size_t k = 1; k <= extra; ++k) {
            const auto next = static_cast<uint8_t>(text[i + k]);
            if ((next & 0xC0) != 0x80) {
                return false;
            }
            code = (code << 6) | (next & 0x3Fu);
        }
        // Overlong forms, surrogates and values past Unicode's range.
        constexpr std::array<uint32_t, 4> kSmallest{0, 0x80, 0x800, 0x10000};
        if (code < kSmallest[extra] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) {
            return false;
        }
        i += extra + 1;
    }
    return true;
}

// Names Windows gives to devices, with or without an extension.
bool IsDeviceName(std::string_view name) {
    const size_t dot = name.find('.');
    const std::string_view stem = name.substr(0, dot);
    const std::string folded = AsciiLower(stem);
    for (const char* device : {"con", "prn", "aux", "nul"}) {
        if (folded == device) {
            return true;
        }
    }
    return folded.size() == 4 && (folded.starts_with("com") || folded.starts_with("lpt")) &&
           folded[3] >= '1' && folded[3] <= '9';
}

}  // namespace

std::optional<std::string> PresetNameProblem(std::string_view name) {
    if (name.empty()) {
        return "the name is empty";
    }
    if (name.size() > kMaxPresetNameBytes) {
        return "the name is longer than " + std::to_string(kMaxPresetNameBytes) + " bytes";
    }
    if (!ValidUtf8(name)) {
        return "the name is not valid text";
    }
    for (const char c : name) {
        const auto byte = static_cast<uint8_t>(c);
        if (byte < 0x20 || byte == 0x7F) {
            return "the name holds a control character";
        }
        if (std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos) {
            return std::string("the name holds \"") + c + "\", which a file name cannot hold";
        }
    }
    if (name.front() == '.') {
        return "the name starts with a dot";
    }
    if (name.back() == '.' || name.back() == ' ') {
        return "the name ends with a dot or a space";
    }
    if (IsDeviceName(name)) {
        return "the name is one Windows keeps for a device";
    }
    return std::nullopt;
}

std::string TrimPresetName(std::string_view name) {
    return std::string(Trimmed(name, " \t"));
}

std::string PresetPath(const std::string& folder, std::string_view name) {
    return folder + "/" + std::string(name) + std::string(kPresetExtension);
}

bool PresetNameLess(std::string_view a, std::string_view b) {
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        const char x = AsciiLower(a[i]);
        const char y = AsciiLower(b[i]);
        if (x != y) {
            return static_cast<uint8_t>(x) < static_cast<uint8_t>(y);
        }
    }
    if (a.size() != b.size()) {
        return a.size() < b.size();
    }
    return a < b;
}

std::vector<std::string> ListPresets(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error;
    std::filesystem::directory_iterator it(PathOfUtf8(folder), error);
    if (error) {
        return names;
    }
    for (const std::filesystem::directory_iterator end; it != end; it.increment(error)) {
        if (error) {
            break;
        }
        std::error_code typeError;
        if (!it->is_regular_file(typeError)) {
            continue;
        }
        const std::u8string file = it->path().filename().u8string();
        const std::string fileName(reinterpret_cast<const char*>(file.data()), file.size());
        if (!fileName.ends_with(kPresetExtension)) {
            continue;
        }
        std::string name = fileName.substr(0, fileName.size() - kPresetExtension.size());
        if (!PresetNameProblem(name)) {
            names.push_back(std::move(name));
        }
    }
    std::sort(names.begin(), names.end(), PresetNameLess);
    return names;
}
