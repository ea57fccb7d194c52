#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <thread>

#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/prefs/pref_store.h"
#include "support/temp_folder.h"

namespace gs {
namespace {

// Child side: counts up from `start`, acknowledging each returned write on the pipe.
[[noreturn]] void writeCounter(const std::filesystem::path& file, int32_t start, int ackPipe) {
    Log log;
    auto store = PrefStore::openFile(file, log);
    for (int32_t value = start; value < start + 1'000'000; ++value) {
        store->setInt("counter", value);
        if (write(ackPipe, &value, sizeof value) != sizeof value) break;
    }
    _exit(0);
}

bool readAck(int pipe, int32_t& value) {
    size_t got = 0;
    while (got < sizeof value) {
        const ssize_t n = read(pipe, reinterpret_cast<char*>(&value) + got, sizeof value - got);
        if (n <= 0) return false;
        got += static_cast<size_t>(n);
    }
    return true;
}

std::string integrityOf(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    std::string result = "cannot open";
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr);
        result = sqlite3_step(statement) == SQLITE_ROW
                     ? reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))
                     : sqlite3_errmsg(db);
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return result;
}

// Kills a writing process at random moments: every acknowledged write must be
// on disk afterwards, in a file that passes its integrity check.
TEST(PrefDurability, AcknowledgedWritesSurviveAKilledProcess) {
    Log log;
    TempFolder folder;
    const auto file = folder / "prefs.db";
    Random random(20240611);
    int32_t stored = 0;
    log.clearLines();
    for (int round = 0; round < 50; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int ack[2];
        ASSERT_EQ(pipe(ack), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(ack[0]);
            writeCounter(file, stored + 1, ack[1]);
        }
        close(ack[1]);

        // Sometimes before the first write, so the kill can also land while opening.
        const int acksBeforeKill = random.range(0, 200);
        int32_t lastAck = 0;
        int32_t value = 0;
        for (int i = 0; i < acksBeforeKill && readAck(ack[0], value); ++i) lastAck = value;
        std::this_thread::sleep_for(std::chrono::microseconds(random.range(0, 2000)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        while (readAck(ack[0], value)) lastAck = value;
        close(ack[0]);
        ASSERT_TRUE(WIFSIGNALED(status));

        if (!std::filesystem::exists(file)) {  // killed before it made the file
            ASSERT_EQ(lastAck, 0);
            continue;
        }
        ASSERT_EQ(integrityOf(file), "ok");
        auto store = PrefStore::openFile(file, log);
        stored = store->getInt("counter");
        ASSERT_GE(stored, lastAck);
        ASSERT_FALSE(store->file().empty());
    }
    EXPECT_TRUE(log.lines().empty());  // never needed a recovery
    EXPECT_GT(stored, 50);
}

}  // namespace
}  // namespace gs
