// What the TOML library is given to read. The library recurses once per
// level of nesting (in the parser, the writer and the destructors), so a
// deeply nested text would exhaust the stack; and some characters outside
// a plain string reach a path of its character tables that has no defined
// result. This scanner reads the text once,
// the way a TOML reader splits it into headers, keys, values, strings and
// comments, before the library sees it.
// The troublesome characters are most of U+00A1 to U+0499, U+2C5E to U+3057
// and U+FB26 to U+FEFE.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// Levels of tables, arrays and dotted keys a text may nest. The extension
// file's own settings are two levels deep.
inline constexpr int kMaxTomlNesting = 32;

// The text to hand to the parser: the same TOML, with the troublesome
// characters inside strings written as \u escapes (a literal string that
// holds one becomes the equal basic string) and dropped from comments.
// Nothing, and why, when the text nests deeper than kMaxTomlNesting or holds
// such a character where no TOML text may.
std::optional<std::string> GuardTomlText(std::string_view text, std::string* error);
