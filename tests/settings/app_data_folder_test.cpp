/*
 * Checks which settings folder follows from given values of XDG_CONFIG_HOME and HOME, with guards
 * that put both variables back at the end.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>

#include "host/app_data_folder.h"

namespace {

class EnvGuard {
  public:
    explicit EnvGuard(const char* name) : name_(name) {
        const char* value = getenv(name);
        // An unset variable leaves saved_ without a value, which the destructor must tell apart
        // from one set to an empty string.
        if (value != nullptr) {
            saved_ = value;
        }
    }
    ~EnvGuard() {
        if (saved_) {
            setenv(name_, saved_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }

  private:
    const char* name_;
    std::optional<std::string> saved_;
};

void Set(const char* name, const char* value) {
    if (value == nullptr) {
        unsetenv(name);
    } else {
        setenv(name, value, 1);
    }
}

}  // namespace

TEST(UserAppDataFolderTest, XdgThenHome) {
    EnvGuard xdg("XDG_CONFIG_HOME");
    EnvGuard home("HOME");
    const struct {
        const char* xdg;
        const char* home;
        std::optional<std::string> expected;
    } cases[] = {
        {"/x/config", "/home/u", "/x/config"}, {nullptr, "/home/u", "/home/u/.config"},
        {"", "/home/u", "/home/u/.config"},    {"relative", "/home/u", "/home/u/.config"},
        {nullptr, nullptr, std::nullopt},      {nullptr, "", std::nullopt},
    };
    // Null unsets a variable. An XDG value that is empty or relative gives way to HOME, and
    // without a usable HOME there is no folder.
    for (const auto& c : cases) {
        Set("XDG_CONFIG_HOME", c.xdg);
        Set("HOME", c.home);
        EXPECT_EQ(UserAppDataFolder(), c.expected);
    }
}
