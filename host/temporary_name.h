// The name of a file a save writes before it replaces its target: hidden,
// with the program's name and the writing process in it, so that no file a
// user names looks like one and a later start can tell whose it was:
// ".<target's name>.plenwick-<process id>-<six characters>.tmp".
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

inline constexpr std::string_view kTemporaryMark = ".plenwick-";
inline constexpr std::string_view kTemporaryEnd = ".tmp";
inline constexpr size_t kTemporaryUniqueChars = 6;

// Everything before the six characters.
inline std::string TemporaryNamePrefix(std::string_view targetName, uint64_t processId) {
    std::string prefix = ".";
    prefix.append(targetName);
    prefix.append(kTemporaryMark);
    prefix.append(std::to_string(processId));
    prefix.push_back('-');
    return prefix;
}

// The process that wrote a file of that name, when the name carries the
// whole mark; nothing for every other name.
inline std::optional<uint64_t> TemporaryOwner(std::string_view name) {
    if (name.size() < 2 || name.front() != '.' || !name.ends_with(kTemporaryEnd)) {
        return std::nullopt;
    }
    name.remove_suffix(kTemporaryEnd.size());
    if (name.size() < kTemporaryUniqueChars + 1) {
        return std::nullopt;
    }
    for (const char c : name.substr(name.size() - kTemporaryUniqueChars)) {
        const bool alnum =
            (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (!alnum) {
            return std::nullopt;
        }
    }
    name.remove_suffix(kTemporaryUniqueChars);
    if (!name.ends_with('-')) {
        return std::nullopt;
    }
    name.remove_suffix(1);
    const size_t mark = name.rfind(kTemporaryMark);
    if (mark == std::string_view::npos || mark < 2) {
        return std::nullopt;  // the target's name must not be empty
    }
    const std::string_view digits = name.substr(mark + kTemporaryMark.size());
    if (digits.empty() || digits.size() > 19) {
        return std::nullopt;
    }
    uint64_t pid = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        pid = pid * 10 + static_cast<uint64_t>(c - '0');
    }
    return pid == 0 ? std::nullopt : std::optional<uint64_t>(pid);
}
