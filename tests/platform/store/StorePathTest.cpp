// Tests of where the store file lives.
#include "platform/store/StorePath.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace tf {
namespace {

// Sets or unsets an environment variable for one test and puts the old value back after.
class EnvOverride {
public:
    EnvOverride(const char* name, const char* value) : name_(name) {
        // The old value is copied, because setenv may invalidate the pointer from getenv.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value != nullptr)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~EnvOverride() {
        // An empty old_ means the variable was not set at all, which differs from set to "".
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }
    EnvOverride(const EnvOverride&) = delete;
    EnvOverride& operator=(const EnvOverride&) = delete;

private:
    // Only the pointer is kept, so the name must outlive this object, as string literals do.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(StorePath, FollowsTheOverrideThenXdgThenHome) {
    struct Case {
        const char* dataDir;
        const char* xdgDataHome; // nullptr: unset
        const char* home;
        const char* expected;
    };
    // An empty or relative XDG_DATA_HOME counts as unset. Only the explicit folder goes without a
    // "twofronts" subfolder, and its trailing slash is not doubled.
    const Case cases[] = {
        {"/games/data", "/xdg", "/home/ada", "/games/data/settings.db"},
        {"/games/data/", nullptr, nullptr, "/games/data/settings.db"},
        {"relative/dir", "/xdg", "/home/ada", "relative/dir/settings.db"},
        {"", "/xdg", "/home/ada", "/xdg/twofronts/settings.db"},
        {"", "", "/home/ada", "/home/ada/.local/share/twofronts/settings.db"},
        {"", nullptr, "/home/ada", "/home/ada/.local/share/twofronts/settings.db"},
        {"", "relative/xdg", "/home/ada", "/home/ada/.local/share/twofronts/settings.db"},
        {"", nullptr, nullptr, "twofronts/settings.db"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        const EnvOverride xdg("XDG_DATA_HOME", c.xdgDataHome);
        const EnvOverride home("HOME", c.home);
        EXPECT_EQ(defaultStorePath(c.dataDir), c.expected);
    }
}

} // namespace
} // namespace tf
