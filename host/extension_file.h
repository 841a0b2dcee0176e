// The extension file: settings beyond the original record, in a text file
// beside the original settings files (the original files keep their exact
// bytes and meaning). Kept by a TOML library in the platform layer; keys this
// version does not know survive a rewrite.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

class ExtensionFile {
  public:
    ExtensionFile();
    ~ExtensionFile();
    ExtensionFile(const ExtensionFile&) = delete;
    ExtensionFile& operator=(const ExtensionFile&) = delete;

    // Reads the file; a missing file is an empty one. False when it cannot
    // be read or is not valid TOML: then the content is empty and `error`
    // says why.
    bool Load(const std::string& path, std::string* error);
    // A string value of table.key, if there is one.
    std::optional<std::string> GetString(std::string_view table, std::string_view key) const;
    void SetString(std::string_view table, std::string_view key, const std::string& value);
    std::optional<bool> GetBool(std::string_view table, std::string_view key) const;
    void SetBool(std::string_view table, std::string_view key, bool value);
    // A number (integer or not) of table.key, if there is one.
    std::optional<double> GetNumber(std::string_view table, std::string_view key) const;
    // Whether table.key holds any value.
    bool Has(std::string_view table, std::string_view key) const;
    // Whether the top-level key `table` holds something other than a table
    // (a value, an array, an array of tables).
    bool HoldsOtherThanTable(std::string_view table) const;
    // The TOML text of table.key's value, or with `key` empty of the
    // top-level key `table`; none where there is no value. Long texts are
    // cut short with "...".
    std::optional<std::string> ValueText(std::string_view table, std::string_view key) const;
    void Remove(std::string_view table, std::string_view key);
    // Writes every table and key, known or not, replacing the file whole.
    // What is written is read back first and must give the same settings,
    // else the file stays as it was and `error` says why. Where the whole
    // would pass the size a load accepts, keys this program never set are
    // left out, the largest first, and `notice` names them.
    bool Save(const std::string& path, std::string* error, std::string* notice = nullptr);

  private:
    struct Content;
    std::unique_ptr<Content> content_;
};
