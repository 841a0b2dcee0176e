/*
 * Decides which texts may name a preset, builds the file path for a name and lists the presets
 * found in a folder. PresetNameProblem runs its checks in a fixed order, and later ones lean on
 * earlier ones: front and back need a non-empty name, and the visibility check decodes without
 * validating. ListPresets puts the name part of each matching file through the same check, so a
 * file whose name would be refused is left out of the list.
 */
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
            // Bytes 0x80 to 0xBF, which can only continue a character, and 0xF8 to 0xFF end up
            // here.
            return false;
        }
        // The last continuation byte sits at i + extra, so that index must lie inside the text. A
        // three-byte lead at index 5 needs indices 6 and 7, hence a size of at least 8.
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
        // The smallest allowed value is picked by the number of continuation bytes. C0 AF decodes
        // to 0x2F, below the 0x80 that a two-byte form must reach, so this longer spelling of a
        // slash is refused.
        if (code < kSmallest[extra] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) {
            return false;
        }
        i += extra + 1;
    }
    return true;
}

// Names Windows gives to devices, with or without an extension (spaces
// before the extension do not count).
bool IsDeviceName(std::string_view name) {
    // Without a dot, find gives npos and the whole name is the stem. "NUL .txt" leaves "NUL " here
    // and "NUL" after the loop.
    std::string_view stem = name.substr(0, name.find('.'));
    while (!stem.empty() && stem.back() == ' ') {
        stem.remove_suffix(1);
    }
    const std::string folded = AsciiLower(stem);
    for (const char* device : {"con", "prn", "aux", "nul", "conin$", "conout$"}) {
        if (folded == device) {
            return true;
        }
    }
    if (!folded.starts_with("com") && !folded.starts_with("lpt")) {
        return false;
    }
    // Both prefixes are three bytes long, so the rest is the port number; "com10" leaves "10" and
    // is no device name.
    const std::string_view number = std::string_view(folded).substr(3);
    // COM0 to COM9, and the superscript digits one, two and three.
    return (number.size() == 1 && number[0] >= '0' && number[0] <= '9') || number == "\xC2\xB9" ||
           number == "\xC2\xB2" || number == "\xC2\xB3";
}

// Code points that show as nothing in a menu: spaces of every width, marks
// of direction and joining, fillers, variation selectors, tags.
bool IsInvisible(uint32_t c) {
    return c == 0x20 || c == 0xA0 || c == 0xAD || c == 0x34F || c == 0x61C || c == 0x115F ||
           c == 0x1160 || c == 0x17B4 || c == 0x17B5 || (c >= 0x180B && c <= 0x180F) ||
           (c >= 0x2000 && c <= 0x200F) || (c >= 0x2028 && c <= 0x202F) ||
           (c >= 0x205F && c <= 0x206F) || c == 0x2800 || c == 0x3000 || c == 0x3164 ||
           (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFEFF || c == 0xFFA0 ||
           (c >= 0x1D173 && c <= 0x1D17A) || (c >= 0xE0000 && c <= 0xE0FFF);
}

// Whether valid UTF-8 text has a code point that shows.
bool HasVisibleCharacter(std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<uint8_t>(text[i]);
        // Looking at the lead byte alone is enough because PresetNameProblem calls ValidUtf8
        // first.
        const size_t extra = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
        // The mask drops the length bits of the lead: with two continuation bytes, 0x3F >> 2 is
        // 0x0F, the four payload bits of a three-byte form.
        uint32_t code = extra == 0 ? lead : lead & (0x3Fu >> extra);
        for (size_t k = 1; k <= extra && i + k < text.size(); ++k) {
            code = (code << 6) | (static_cast<uint8_t>(text[i + k]) & 0x3Fu);
        }
        if (!IsInvisible(code)) {
            return true;
        }
        i += extra + 1;
    }
    return false;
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
    // Every byte of a multi-byte character is 0x80 or above, so going byte by byte cannot mistake
    // part of one for an ASCII character.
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
    if (!HasVisibleCharacter(name)) {
        return "the name shows no character";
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

// Compares letter by letter with ASCII case folded, then puts a name before any longer one it
// begins. The final byte comparison separates names that differ in case alone, "Grid" before
// "grid", so two different names never count as equal and the sorted order is fixed.
bool PresetNameLess(std::string_view a, std::string_view b) {
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        const char x = AsciiLower(a[i]);
        const char y = AsciiLower(b[i]);
        if (x != y) {
            // Plain char may be signed; the casts make UTF-8 bytes from 0x80 up sort after ASCII.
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
    // The error_code form reports a missing or unreadable folder here instead of throwing.
    std::filesystem::directory_iterator it(PathOfUtf8(folder), error);
    if (error) {
        return names;
    }
    // A failed step ends the listing without an exception; the names collected so far are still
    // sorted and returned.
    for (const std::filesystem::directory_iterator end; it != end; it.increment(error)) {
        if (error) {
            break;
        }
        // A type query that fails gives false and skips just this entry. Its separate error code
        // keeps the failure out of `error`, which would stop the loop.
        std::error_code typeError;
        if (!it->is_regular_file(typeError)) {
            continue;
        }
        const std::u8string file = it->path().filename().u8string();
        const std::string fileName(reinterpret_cast<const char*>(file.data()), file.size());
        // The match is exact in case, so "a.PWK" is not listed. A file called just ".pwk" passes
        // here but leaves an empty name, which is refused below.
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
