#include "platform/toml/toml_text_guard.h"

#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

// The library's test for non-ASCII spaces has no defined result for most
// code points of these ranges (all but U+00A0, U+3000 and U+FEFF, which it
// knows as spaces).
bool Troublesome(char32_t c) {
    return (c > 0xA0 && c <= 0x499) || (c >= 0x2C5E && c <= 0x3057 && c != 0x3000) ||
           (c >= 0xFB26 && c <= 0xFEFE);
}

// The UTF-8 sequence at `at` when it is one of those code points: the code
// point and its length; else a length of 0.
struct CodePoint {
    char32_t value = 0;
    size_t length = 0;
};
CodePoint UnsafeAt(std::string_view text, size_t at) {
    if (at >= text.size()) {
        return {};
    }
    const auto lead = static_cast<uint8_t>(text[at]);
    size_t length = 0;
    char32_t c = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        c = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        c = lead & 0x0F;
    } else {
        return {};
    }
    if (at + length > text.size()) {
        return {};
    }
    for (size_t k = 1; k < length; ++k) {
        const auto next = static_cast<uint8_t>(text[at + k]);
        if ((next & 0xC0) != 0x80) {
            return {};
        }
        c = (c << 6) | (next & 0x3F);
    }
    return Troublesome(c) ? CodePoint{c, length} : CodePoint{};
}

std::string Escape(char32_t c) {
    char text[8];
    std::snprintf(text, sizeof text, "\\u%04X", static_cast<unsigned>(c));
    return text;
}

class Scanner {
  public:
    explicit Scanner(std::string_view in) : in_(in) { out_.reserve(in.size()); }

    std::optional<std::string> Run(std::string* error) {
        while (i_ < in_.size() && error_.empty()) {
            Step();
        }
        if (!error_.empty()) {
            if (error != nullptr) {
                *error = error_ + " (line " + std::to_string(line_) + ")";
            }
            return std::nullopt;
        }
        return std::move(out_);
    }

  private:
    // Where a statement stands: a line not yet begun, inside a [table]
    // header, in a key before its '=', in a value, or after all of it.
    enum class Place { LineStart, Header, Key, Value, Rest };
    // An array or an inline table open in the value; an inline table counts
    // the parts of the key it is reading or last read.
    struct Level {
        bool table = false;
        bool inKey = false;
        int keyParts = 0;
    };

    void Step() {
        const char c = in_[i_];
        if (c == '\n') {
            ++line_;
            if (levels_.empty()) {
                place_ = Place::LineStart;
            }
            Copy(1);
            return;
        }
        if (c == '#') {
            Comment();
            return;
        }
        if (place_ == Place::LineStart && c != ' ' && c != '\t' && c != '\r' && c != '[') {
            key_ = 1;
            place_ = Place::Key;
            Check();
        }
        if (c == '"' || c == '\'') {
            String();
            return;
        }
        if (const CodePoint u = UnsafeAt(in_, i_); u.length != 0) {
            error_ =
                "the character " + Escape(u.value).replace(0, 2, "U+") + " stands outside a string";
            return;
        }
        switch (place_) {
            case Place::LineStart:
                if (c == '[') {
                    const bool arrayOfTables = i_ + 1 < in_.size() && in_[i_ + 1] == '[';
                    header_ = arrayOfTables ? 2 : 1;
                    key_ = 0;
                    place_ = Place::Header;
                    Copy(arrayOfTables ? 2 : 1);
                    Check();
                    return;
                }
                break;
            case Place::Header:
                if (c == '.') {
                    ++header_;
                    Check();
                } else if (c == ']') {
                    place_ = Place::Rest;
                }
                break;
            case Place::Key:
                if (c == '.') {
                    ++key_;
                    Check();
                } else if (c == '=') {
                    place_ = Place::Value;
                }
                break;
            case Place::Value:
                Value(c);
                break;
            case Place::Rest:
                break;
        }
        Copy(1);
    }

    void Value(char c) {
        if (c == '[' || c == '{') {
            const bool table = c == '{';
            levels_.push_back(Level{table, table, table ? 1 : 0});
            nesting_ += table ? 2 : 1;
            Check();
            return;
        }
        if (levels_.empty()) {
            return;
        }
        Level& top = levels_.back();
        if (c == ']' || c == '}') {
            nesting_ -= 1 + top.keyParts;
            levels_.pop_back();
            if (levels_.empty()) {
                place_ = Place::Rest;
            }
        } else if (top.table && c == ',') {
            nesting_ += 1 - top.keyParts;
            top.keyParts = 1;
            top.inKey = true;
        } else if (top.table && top.inKey && c == '.') {
            ++top.keyParts;
            ++nesting_;
            Check();
        } else if (top.table && c == '=') {
            top.inKey = false;
        }
    }

    void Check() {
        if (header_ + key_ + nesting_ > kMaxTomlNesting) {
            error_ =
                "the settings nest more than " + std::to_string(kMaxTomlNesting) + " levels deep";
        }
    }

    void Copy(size_t count) {
        out_.append(in_.substr(i_, count));
        i_ += count;
    }

    // A comment runs to the end of the line; the troublesome characters
    // are left out of it.
    void Comment() {
        while (i_ < in_.size() && in_[i_] != '\n') {
            if (const CodePoint u = UnsafeAt(in_, i_); u.length != 0) {
                i_ += u.length;
            } else {
                Copy(1);
            }
        }
    }

    // A string of any of the four kinds, as a key or a value. Its end is
    // found first; one holding a troublesome character is written again.
    void String() {
        const char quote = in_[i_];
        const bool literal = quote == '\'';
        const std::string_view three = quote == '"' ? "\"\"\"" : "'''";
        const bool multiLine = in_.substr(i_, 3) == three;
        const size_t open = multiLine ? 3 : 1;
        size_t j = i_ + open;
        size_t contentEnd = std::string_view::npos;
        size_t end = in_.size();
        bool unsafe = false;
        while (j < in_.size()) {
            const char c = in_[j];
            if (!multiLine && c == '\n') {
                end = j;
                break;
            }
            if (!literal && c == '\\') {
                if (!multiLine && j + 1 < in_.size() && in_[j + 1] == '\n') {
                    end = j + 1;  // no string goes on past its line
                    break;
                }
                if (UnsafeAt(in_, j + 1).length != 0) {
                    error_ = "a backslash stands before a character no escape can follow";
                    return;
                }
                j += 2;
                continue;
            }
            if (c == quote) {
                if (!multiLine) {
                    contentEnd = j;
                    end = j + 1;
                    break;
                }
                size_t run = 0;
                while (j + run < in_.size() && in_[j + run] == quote) {
                    ++run;
                }
                if (run >= 3) {
                    contentEnd = j + run - 3;
                    end = j + run;
                    break;
                }
                j += run;
                continue;
            }
            if (const CodePoint u = UnsafeAt(in_, j); u.length != 0) {
                unsafe = true;
                j += u.length;
                continue;
            }
            ++j;
        }
        for (size_t k = i_; k < end; ++k) {
            line_ += in_[k] == '\n' ? 1 : 0;
        }
        if (!unsafe) {
            Copy(end - i_);
            return;
        }
        if (contentEnd == std::string_view::npos) {
            error_ = "a string that holds a character the reader cannot take has no end";
            return;
        }
        const std::string_view delimiter = multiLine ? "\"\"\"" : "\"";
        out_ += delimiter;
        for (size_t k = i_ + open; k < contentEnd; ++k) {
            const char c = in_[k];
            if (const CodePoint u = UnsafeAt(in_, k); u.length != 0) {
                out_ += Escape(u.value);
                k += u.length - 1;
            } else if (literal && (c == '\\' || c == '"')) {
                out_ += '\\';
                out_ += c;
            } else {
                out_ += c;
            }
        }
        out_ += delimiter;
        i_ = end;
    }

    std::string_view in_;
    size_t i_ = 0;
    std::string out_;
    std::string error_;
    int line_ = 1;
    Place place_ = Place::LineStart;
    int header_ = 0;   // levels of the table the header opened
    int key_ = 0;      // parts of the statement's dotted key
    int nesting_ = 0;  // levels of the arrays and inline tables open
    std::vector<Level> levels_;
};

}  // namespace

std::optional<std::string> GuardTomlText(std::string_view text, std::string* error) {
    return Scanner(text).Run(error);
}
