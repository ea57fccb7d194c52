#pragma once
// Kills a game right after each write its store makes, one run per write:
// what the reopened store holds shows whether a write was ever left half done.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "platform/prefs/pref_store.h"
#include "support/temp_folder.h"
#include "support/test_game.h"

namespace gs::test {

// The options of a game whose store is that file.
inline EngineOptions onStoreFile(EngineOptions options, const std::filesystem::path& file) {
    options.memoryPrefs = false;
    options.prefsFile = file;
    return options;
}

// From now on, the store's `killAt`-th write (a key or a commit) ends the process on the spot.
inline void killAtWrite(PrefStore& prefs, int killAt) {
    auto writes = std::make_shared<int>(0);
    prefs.setWriteHook([writes, killAt] {
        if (++*writes == killAt) raise(SIGKILL);
    });
}

struct KillRun {
    std::filesystem::path file;  // the store, reopened by the check
    int killAt;
    bool finished;  // the run came to its end: no write was left to kill at
};

// For killAt = 1, 2, ... until a run finishes (at most `mostWrites`): makes a
// fresh store file, lets `prepare` write it, runs `play(file, killAt)` in a
// child process, which arms killAtWrite itself where the writes start to
// count, and hands the run to `check`.
inline void killAtEachWrite(int mostWrites, const std::function<void(const std::filesystem::path&)>& prepare,
                            const std::function<void(const std::filesystem::path&, int killAt)>& play,
                            const std::function<void(const KillRun&)>& check) {
    for (int killAt = 1;; ++killAt) {
        SCOPED_TRACE("killed at write " + std::to_string(killAt));
        ASSERT_LE(killAt, mostWrites) << "the run never finished";
        TempFolder folder;
        const std::filesystem::path file = folder / "prefs.db";
        prepare(file);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            try {
                play(file, killAt);
            } catch (...) {
                _exit(3);
            }
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        const bool finished = WIFEXITED(status);
        if (finished) {
            ASSERT_EQ(WEXITSTATUS(status), 0) << "the run failed";
        } else {
            ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        }
        check({file, killAt, finished});
        if (finished) return;
    }
}

}  // namespace gs::test
