#include <gtest/gtest.h>

#include <string>

#include "platform/prefs/pref_store.h"
#include "support/scoped_env.h"

namespace gs {
namespace {

using test::ScopedEnv;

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
