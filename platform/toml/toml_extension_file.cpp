// The extension file in TOML, through toml++.
#include <toml++/toml.h>
#include <cstdio>
#include <sstream>

#include "host/extension_file.h"
#include "host/file_open.h"
#include "host/file_replace.h"

namespace {

// A text file of a size an extension file never reaches counts as damaged
// rather than being read into memory whole.
constexpr size_t kMaxExtensionFileBytes = size_t{1} << 20;

}  // namespace

struct ExtensionFile::Content {
    toml::table table;
};

ExtensionFile::ExtensionFile() : content_(std::make_unique<Content>()) {}
ExtensionFile::~ExtensionFile() = default;

bool ExtensionFile::Load(const std::string& path, std::string* error) {
    content_->table = toml::table{};
    std::FILE* file = OpenFileForReading(path);
    if (file == nullptr) {
        return true;  // no file yet: nothing beyond the defaults
    }
    std::string text;
    char buffer[4096];
    size_t count = 0;
    while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
        text.append(buffer, count);
        if (text.size() > kMaxExtensionFileBytes) {
            std::fclose(file);
            if (error != nullptr) {
                *error = "the file is larger than 1 MiB";
            }
            return false;
        }
    }
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) {
        if (error != nullptr) {
            *error = "the file cannot be read";
        }
        return false;
    }
    try {
        content_->table = toml::parse(text, path);
    } catch (const toml::parse_error& e) {
        if (error != nullptr) {
            std::ostringstream why;
            why << e.description() << " (line " << e.source().begin.line << ")";
            *error = why.str();
        }
        content_->table = toml::table{};
        return false;
    }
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
    TableOf(content_->table, table).insert_or_assign(key, value);
}

std::optional<bool> ExtensionFile::GetBool(std::string_view table, std::string_view key) const {
    if (const auto value = content_->table[table][key].value<bool>()) {
        return *value;
    }
    return std::nullopt;
}

void ExtensionFile::Remove(std::string_view table, std::string_view key) {
    if (toml::table* inner = content_->table[table].as_table()) {
        inner->erase(key);
    }
}

void ExtensionFile::SetBool(std::string_view table, std::string_view key, bool value) {
    TableOf(content_->table, table).insert_or_assign(key, value);
}

bool ExtensionFile::Save(const std::string& path, std::string* error) const {
    std::ostringstream text;
    text << "# Plenwick: settings beyond gridData.pwk\n" << content_->table << "\n";
    const std::string s = text.str();
    return ReplaceFileContents(path, std::vector<uint8_t>(s.begin(), s.end()), error);
}
