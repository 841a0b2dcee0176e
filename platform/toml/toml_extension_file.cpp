// The extension file in TOML, through toml++.
#include <toml++/toml.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <set>
#include <sstream>
#include <system_error>
#include <type_traits>
#include <utility>
#include <vector>

#include "host/app_data_folder.h"
#include "host/extension_file.h"
#include "host/file_open.h"
#include "host/file_replace.h"
#include "platform/toml/toml_text_guard.h"

namespace {

// A text file of a size an extension file never reaches counts as damaged
// rather than being read into memory whole; the program never writes more.
constexpr size_t kMaxExtensionFileBytes = size_t{1} << 20;

constexpr std::string_view kFirstLine = "# Plenwick: settings beyond gridData.pwk\n";

// Basic strings only (the library's literal and multi-line forms do not
// always read back), no indentation (an array of many small values would
// take a line each), numbers in the base they were read in.
constexpr toml::format_flags kWriteFlags =
    toml::format_flags::allow_unicode_strings | toml::format_flags::allow_real_tabs_in_strings |
    toml::format_flags::allow_binary_integers | toml::format_flags::allow_octal_integers |
    toml::format_flags::allow_hexadecimal_integers;

// The writer estimates the width of an array from its values' digits, which
// has no defined result for a NaN, an infinity, the most negative integer
// or a number of magnitude below 1 but not 0 (its digit count is taken from
// a negative logarithm). Such values inside arrays are written as marked
// strings, and the marks then replaced by the values' own text.
class ArrayValueMarks {
  public:
    explicit ArrayValueMarks(toml::table& table) { Visit(table); }

    void Restore(std::string& text) const {
        for (const auto& [mark, literal] : marks_) {
            const std::string quoted = "\"" + mark + "\"";
            for (size_t at = text.find(quoted); at != std::string::npos;
                 at = text.find(quoted, at + literal.size())) {
                text.replace(at, quoted.size(), literal);
            }
        }
    }

  private:
    void Visit(toml::node& node) {
        if (toml::table* table = node.as_table()) {
            for (auto&& [key, value] : *table) {
                Visit(value);
            }
        } else if (toml::array* array = node.as_array()) {
            for (size_t i = 0; i < array->size(); ++i) {
                if (const auto literal = Troublesome((*array)[i])) {
                    const std::string mark =
                        "plenwick-value-" + std::to_string(marks_.size()) + "-9f2c61d7e04b83a5";
                    array->replace(array->cbegin() + static_cast<std::ptrdiff_t>(i), mark);
                    marks_.emplace_back(mark, *literal);
                } else {
                    Visit((*array)[i]);
                }
            }
        }
    }

    static std::optional<std::string> Troublesome(const toml::node& node) {
        if (const auto* f = node.as_floating_point()) {
            const double v = f->get();
            if (std::isnan(v)) {
                return std::string("nan");
            }
            if (std::isinf(v)) {
                return std::string(v < 0 ? "-inf" : "inf");
            }
            if (v != 0.0 && std::fabs(v) < 1.0) {
                // The value alone, outside an array, is written without the
                // estimate.
                std::ostringstream alone;
                alone << toml::toml_formatter(*f, kWriteFlags);
                return alone.str();
            }
        } else if (const auto* i = node.as_integer()) {
            if (i->get() == std::numeric_limits<int64_t>::min()) {
                return std::to_string(i->get());
            }
        }
        return std::nullopt;
    }

    std::vector<std::pair<std::string, std::string>> marks_;
};

std::string TextOf(const toml::table& table) {
    toml::table marked = table;
    const ArrayValueMarks marks(marked);
    std::ostringstream text;
    text << kFirstLine << toml::toml_formatter(marked, kWriteFlags) << "\n";
    std::string written = text.str();
    marks.Restore(written);
    return written;
}

std::optional<toml::table> Parse(std::string_view text, const std::string& source,
                                 std::string* error) {
    const auto guarded = GuardTomlText(text, error);
    if (!guarded) {
        return std::nullopt;
    }
    try {
        return toml::parse(*guarded, source);
    } catch (const toml::parse_error& e) {
        if (error != nullptr) {
            std::ostringstream why;
            why << e.description() << " (line " << e.source().begin.line << ")";
            *error = why.str();
        }
        return std::nullopt;
    }
}

// Equal values, where a NaN equals a NaN (the text "nan" reads back as one).
bool SameNode(const toml::node& a, const toml::node& b) {
    if (a.type() != b.type()) {
        return false;
    }
    if (const auto* x = a.as_table()) {
        const auto* y = b.as_table();
        if (x->size() != y->size()) {
            return false;
        }
        for (const auto& [key, value] : *x) {
            const toml::node* other = y->get(key.str());
            if (other == nullptr || !SameNode(value, *other)) {
                return false;
            }
        }
        return true;
    }
    if (const auto* x = a.as_array()) {
        const auto* y = b.as_array();
        if (x->size() != y->size()) {
            return false;
        }
        for (size_t i = 0; i < x->size(); ++i) {
            if (!SameNode((*x)[i], (*y)[i])) {
                return false;
            }
        }
        return true;
    }
    if (const auto* x = a.as_floating_point()) {
        const double u = x->get();
        const double v = b.as_floating_point()->get();
        return (std::isnan(u) && std::isnan(v)) || u == v;
    }
    return a.visit([&b](const auto& x) {
        using Node = std::remove_cv_t<std::remove_reference_t<decltype(x)>>;
        if constexpr (toml::is_value<Node>) {
            return x == *b.as<typename Node::value_type>();
        } else {
            return false;  // tables and arrays are compared above
        }
    });
}

}  // namespace

struct ExtensionFile::Content {
    toml::table table;
    // The keys this program set or removed; every other key is the user's
    // or a later version's.
    std::set<std::pair<std::string, std::string>, std::less<>> own;
};

ExtensionFile::ExtensionFile() : content_(std::make_unique<Content>()) {}
ExtensionFile::~ExtensionFile() = default;

bool ExtensionFile::Load(const std::string& path, std::string* error) {
    content_->table = toml::table{};
    const auto fail = [error](const std::string& why) {
        if (error != nullptr) {
            *error = why;
        }
        return false;
    };
    std::error_code code;
    const auto status = std::filesystem::status(PathOfUtf8(path), code);
    if (status.type() == std::filesystem::file_type::not_found) {
        return true;  // no file yet: nothing beyond the defaults
    }
    if (status.type() != std::filesystem::file_type::regular) {
        return fail("it is not a regular file");
    }
    std::FILE* file = OpenFileForReading(path);
    if (file == nullptr) {
        return fail("the file cannot be opened");
    }
    std::string text;
    char buffer[4096];
    size_t count = 0;
    while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
        text.append(buffer, count);
        if (text.size() > kMaxExtensionFileBytes) {
            std::fclose(file);
            return fail("the file is larger than 1 MiB");
        }
    }
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) {
        return fail("the file cannot be read");
    }
    auto table = Parse(text, path, error);
    if (!table) {
        return false;
    }
    content_->table = std::move(*table);
    return true;
}

std::optional<std::string> ExtensionFile::GetString(std::string_view table,
                                                    std::string_view key) const {
    if (const auto value = content_->table[table][key].value<std::string>()) {
        return *value;
    }
    return std::nullopt;
}

namespace {

toml::table& TableOf(toml::table& root, std::string_view name) {
    toml::table* inner = root[name].as_table();
    if (inner == nullptr) {
        root.insert_or_assign(name, toml::table{});
        inner = root[name].as_table();
    }
    return *inner;
}

}  // namespace

void ExtensionFile::SetString(std::string_view table, std::string_view key,
                              const std::string& value) {
    content_->own.emplace(table, key);
    TableOf(content_->table, table).insert_or_assign(key, value);
}

std::optional<bool> ExtensionFile::GetBool(std::string_view table, std::string_view key) const {
    if (const auto value = content_->table[table][key].value<bool>()) {
        return *value;
    }
    return std::nullopt;
}

std::optional<double> ExtensionFile::GetNumber(std::string_view table, std::string_view key) const {
    const auto node = content_->table[table][key];
    if (const auto value = node.value_exact<double>()) {
        return *value;
    }
    if (const auto value = node.value_exact<int64_t>()) {
        return static_cast<double>(*value);
    }
    return std::nullopt;
}

bool ExtensionFile::Has(std::string_view table, std::string_view key) const {
    return static_cast<bool>(content_->table[table][key]);
}

bool ExtensionFile::HoldsOtherThanTable(std::string_view table) const {
    const toml::node* node = content_->table.get(table);
    return node != nullptr && !node->is_table();
}

std::optional<std::string> ExtensionFile::ValueText(std::string_view table,
                                                    std::string_view key) const {
    const toml::node* node = content_->table.get(table);
    if (node != nullptr && !key.empty()) {
        const toml::table* inner = node->as_table();
        node = inner != nullptr ? inner->get(key) : nullptr;
    }
    if (node == nullptr) {
        return std::nullopt;
    }
    if (const toml::array* array = node->as_array();
        array != nullptr && key.empty() && array->is_array_of_tables()) {
        return "[[" + std::string(table) + "]]";
    }
    if (const auto* number = node->as_floating_point()) {
        // The shortest text that reads back as the same number, as the user
        // most likely wrote it.
        const double v = number->get();
        if (std::isnan(v)) {
            return std::string("nan");
        }
        if (std::isinf(v)) {
            return std::string(v < 0 ? "-inf" : "inf");
        }
        char text[32];
        for (int digits = 1; digits <= 17; ++digits) {
            std::snprintf(text, sizeof text, "%.*g", digits, v);
            if (std::strtod(text, nullptr) == v) {
                break;
            }
        }
        return std::string(text);
    }
    toml::table alone;
    alone.insert("v", *node);
    std::string text = TextOf(alone);
    // "v = value" after the first line; an array of tables is written as
    // "[[v]]" headers.
    text.erase(0, kFirstLine.size());
    if (text.rfind("v = ", 0) == 0) {
        text.erase(0, 4);
    }
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) {
        text.pop_back();
    }
    for (char& c : text) {
        if (c == '\n') {
            c = ' ';
        }
    }
    constexpr size_t kLongest = 40;
    if (text.size() > kLongest) {
        size_t cut = kLongest;
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) {
            --cut;  // not inside a character
        }
        text = text.substr(0, cut) + "...";
    }
    return text;
}

void ExtensionFile::Remove(std::string_view table, std::string_view key) {
    content_->own.emplace(table, key);
    if (toml::table* inner = content_->table[table].as_table()) {
        inner->erase(key);
    }
}

void ExtensionFile::SetBool(std::string_view table, std::string_view key, bool value) {
    content_->own.emplace(table, key);
    TableOf(content_->table, table).insert_or_assign(key, value);
}

namespace {

// A key this program did not set, with the table it is in ("" for the top)
// and the size of its text.
struct Foreign {
    std::string table;
    std::string key;
    size_t bytes = 0;
};

size_t SizeOf(std::string_view key, const toml::node& node) {
    toml::table alone;
    alone.insert(key, node);
    return TextOf(alone).size();
}

std::vector<Foreign> ForeignKeys(
    const toml::table& root,
    const std::set<std::pair<std::string, std::string>, std::less<>>& own) {
    std::vector<Foreign> found;
    for (const auto& [name, node] : root) {
        const std::string_view table = name.str();
        const bool ours = std::any_of(own.begin(), own.end(),
                                      [table](const auto& k) { return k.first == table; });
        const toml::table* inner = node.as_table();
        if (!ours || inner == nullptr) {
            found.push_back(Foreign{"", std::string(name.str()), SizeOf(name.str(), node)});
            continue;
        }
        for (const auto& [key, value] : *inner) {
            if (own.count(std::pair<std::string, std::string>(name.str(), key.str())) == 0) {
                found.push_back(Foreign{std::string(name.str()), std::string(key.str()),
                                        SizeOf(key.str(), value)});
            }
        }
    }
    std::sort(found.begin(), found.end(),
              [](const Foreign& a, const Foreign& b) { return a.bytes > b.bytes; });
    return found;
}

}  // namespace

bool ExtensionFile::Save(const std::string& path, std::string* error, std::string* notice) {
    std::string text = TextOf(content_->table);
    std::vector<std::string> dropped;
    // Each pass drops the largest foreign keys until their sizes, reckoned
    // one by one, bring the whole under the limit; the whole is then written
    // again and measured, and another pass follows while it is still over.
    while (text.size() > kMaxExtensionFileBytes) {
        const std::vector<Foreign> foreign = ForeignKeys(content_->table, content_->own);
        if (foreign.empty()) {
            break;
        }
        size_t size = text.size();
        for (const Foreign& f : foreign) {
            if (size <= kMaxExtensionFileBytes) {
                break;
            }
            if (f.table.empty()) {
                content_->table.erase(f.key);
            } else if (toml::table* inner = content_->table[f.table].as_table()) {
                inner->erase(f.key);
            }
            dropped.push_back(f.table.empty() ? f.key : f.table + "." + f.key);
            size -= std::min(size, f.bytes);
        }
        text = TextOf(content_->table);
    }
    if (text.size() > kMaxExtensionFileBytes) {
        if (error != nullptr) {
            *error = "the settings would not fit in 1 MiB";
        }
        return false;
    }
    std::string why;
    const auto back = Parse(text, path, &why);
    if (!back || !SameNode(*back, content_->table)) {
        if (error != nullptr) {
            *error = "the settings would not read back as written" +
                     (why.empty() ? std::string() : " (" + why + ")") +
                     "; the file was left as it was";
        }
        return false;
    }
    if (!ReplaceFileContents(path, std::vector<uint8_t>(text.begin(), text.end()), error)) {
        return false;
    }
    if (notice != nullptr && !dropped.empty()) {
        std::string names;
        for (size_t i = 0; i < dropped.size() && i < 5; ++i) {
            names += (i == 0 ? "" : ", ") + dropped[i];
        }
        if (dropped.size() > 5) {
            names += " and " + std::to_string(dropped.size() - 5) + " more";
        }
        *notice = "Settings that this version does not use were left out of " + DisplayPath(path) +
                  " to keep it under 1 MiB: " + names + ".";
    }
    return true;
}
