/*
 * Checks which preference file path is chosen for different values of XDG_DATA_HOME with HOME
 * fixed, changing the real process environment through a guard that restores it.
 */
#include <stdlib.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/prefs/pref_store.h"

namespace gs {
namespace {

// Sets or unsets an environment variable for one test and puts it back after.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // The old value is copied before setenv runs, because that call may invalidate the pointer
        // getenv returned.
        if (const char* old = getenv(name)) old_ = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

private:
    // The pointer is kept without a copy, so the name must outlive this object, as a string
    // literal does.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(PrefLocation, FollowsXdgDataHomeElseTheHomeFolder) {
    struct Case {
        const char* xdgDataHome;
        const char* expected;
    };
    const Case cases[] = {
        {"/data/user", "/data/user/gapshot/prefs.db"},
        {nullptr, "/home/ann/.local/share/gapshot/prefs.db"},
        {"", "/home/ann/.local/share/gapshot/prefs.db"},
        {"relative/dir", "/home/ann/.local/share/gapshot/prefs.db"},  // XDG says ignore relative paths
    };
    ScopedEnv home("HOME", "/home/ann");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xdgDataHome ? c.xdgDataHome : "(unset)");
        // Living inside the loop body, this guard restores the variable before the next case sets
        // it.
        ScopedEnv xdg("XDG_DATA_HOME", c.xdgDataHome);
        EXPECT_EQ(PrefStore::defaultLocation(), c.expected);
    }
}

}  // namespace
}  // namespace gs
