// A file that cannot be written, at start or during play: the progress it
// holds is read and kept, writes wait in memory, and the first write after the
// condition ends saves them all. Nothing is moved aside or reset.
#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "platform/core/log.h"
#include "platform/prefs/pref_store.h"
#include "support/temp_folder.h"
#include "support/test_game.h"
#include "support/wait.h"
#include "test_files.h"

namespace gs {
namespace {

namespace fs = std::filesystem;
using prefs_test::FileSizeLimit;
using prefs_test::OtherConnection;
using prefs_test::readBytes;

// Makes the file unwritable and returns what makes it writable again.
using Condition = std::function<std::function<void()>(const fs::path& file)>;

// The new mode replaces the old one whole, so even the owner loses the write bit. Root would
// ignore that, so the tests use this condition inside withoutPermissionOverride. The path is
// captured by value because the returned function runs after this one has ended.
const Condition readOnlyFile = [](const fs::path& file) {
    fs::permissions(file, fs::perms::owner_read);
    return [file] { fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write); };
};
// The database file itself stays writable, but nothing can be created beside it, where SQLite
// normally puts its journal. The execute bit is kept so that the file can still be reached and
// read.
const Condition readOnlyFolder = [](const fs::path& file) {
    const fs::path folder = file.parent_path();
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    return [folder] { fs::permissions(folder, fs::perms::owner_all); };
};
const Condition fullDisk = [](const fs::path&) {
    // A std::function needs a copyable callable and FileSizeLimit cannot be copied, so the
    // returned function shares it through a pointer. The limit holds until lift() runs or the last
    // copy of that function is gone.
    auto limit = std::make_shared<FileSizeLimit>(0);
    return [limit] { limit->lift(); };
};
const Condition writeLockOfAnotherProgram = [](const fs::path& file) {
    auto other = std::make_shared<OtherConnection>(file);
    // BEGIN IMMEDIATE takes the write lock at once without changing anything, so the later COMMIT
    // only frees the lock.
    other->run("BEGIN IMMEDIATE");
    return [other] { other->run("COMMIT"); };
};

// The store closes on return, so each test starts from a finished file with 300 coins and neither
// matchNum nor sfx in it.
void saveProgress(const fs::path& file) {
    Log log;
    auto store = PrefStore::openFile(file, log);
    store->setInt("totalCoins", 300);
    store->setString("P1name", "Ann");
}

// Takes the saved 300 coins to 350 and matchNum from absent to 1, as one transaction.
void winALevel(PrefStore& store) {
    store.transaction([&] {
        store.addInt("totalCoins", 50);
        store.addInt("matchNum", 1);
    });
}

// A fresh store knows only what reached the file. The values 350 and 1 also show that the win was
// saved once and not repeated by a retry. The caller must have set sfx to 1 itself, since
// winALevel does not.
void expectProgressAfterTheWin(const fs::path& file) {
    Log log;
    auto store = PrefStore::openFile(file, log);
    EXPECT_EQ(store->getInt("totalCoins"), 350);
    EXPECT_EQ(store->getInt("matchNum"), 1);
    EXPECT_EQ(store->getInt("sfx"), 1);
    EXPECT_EQ(store->getString("P1name"), "Ann");
}

TEST(PrefUnwritable, AtStartTheProgressIsReadAndSavedOnceTheFileCanBeWritten) {
    Log log;
    const std::pair<const char*, Condition> cases[] = {
        {"a read-only file", readOnlyFile},
        {"a read-only folder", readOnlyFolder},
        {"a full disk", fullDisk},
    };
    for (const auto& [name, makeUnwritable] : cases) {
        SCOPED_TRACE(name);
        TempFolder folder;
        const fs::path file = folder / "prefs.db";
        saveProgress(file);
        const std::string bytes = readBytes(file);
        // The store is opened, used and closed inside this call, because only its thread obeys the
        // file permissions.
        prefs_test::withoutPermissionOverride([&] {
            const std::function<void()> makeWritable = makeUnwritable(file);
            // The log is shared by all cases, so older lines must go before the lines of this one
            // are counted.
            log.clearLines();
            auto store = PrefStore::openFile(file, log);
            EXPECT_EQ(store->file(), file);
            EXPECT_EQ(store->getInt("totalCoins"), 300);
            EXPECT_EQ(store->getString("P1name"), "Ann");

            winALevel(*store);
            store->setInt("sfx", 1);
            EXPECT_EQ(store->getInt("totalCoins"), 350);
            EXPECT_FALSE(store->saveUnsaved());
            EXPECT_EQ(readBytes(file), bytes);
            // Opening, the win, setInt and the failed saveUnsaved all meet the same condition, yet
            // they add a single line between them.
            ASSERT_EQ(log.lines().size(), 1u) << "logged once";
            EXPECT_TRUE(log.contains(Log::Level::Error, "PREFS: cannot write to " + file.string()));

            makeWritable();
            // The store was opened while the file was unwritable and is not reopened here, so it
            // has to regain write access by itself.
            EXPECT_TRUE(store->saveUnsaved());
            EXPECT_TRUE(log.contains(Log::Level::Info, "PREFS: saved the changes kept in memory"));
        });
        expectProgressAfterTheWin(file);
        EXPECT_TRUE(prefs_test::asideFiles(folder.path()).empty());
    }
}

TEST(PrefUnwritable, DuringPlayAFailedWriteWaitsInMemoryForTheNext) {
    Log log;
    const std::pair<const char*, Condition> cases[] = {
        {"the disk fills", fullDisk},
        {"another program holds the write lock", writeLockOfAnotherProgram},
    };
    for (const auto& [name, makeUnwritable] : cases) {
        SCOPED_TRACE(name);
        TempFolder folder;
        const fs::path file = folder / "prefs.db";
        saveProgress(file);
        // Opened before the condition begins, so here the writes fail and not the opening. That is
        // why the expected message differs from the one in the test above.
        auto store = PrefStore::openFile(file, log);
        log.clearLines();
        std::function<void()> makeWritable = makeUnwritable(file);

        winALevel(*store);
        store->setInt("sfx", 1);
        EXPECT_EQ(store->getInt("totalCoins"), 350);
        ASSERT_EQ(log.lines().size(), 1u) << "logged once";
        EXPECT_TRUE(log.contains(Log::Level::Error, "PREFS: cannot save to " + file.string()));
        EXPECT_TRUE(log.contains(Log::Level::Error, "kept in memory"));

        makeWritable();
        // A second store reads the file while the first still holds its changes in memory. Seeing
        // 300 shows that no part of the failed transaction was written.
        EXPECT_EQ(PrefStore::openFile(file, log)->getInt("totalCoins"), 300) << "the file kept the old progress whole";
        EXPECT_TRUE(store->saveUnsaved());
        store.reset();
        expectProgressAfterTheWin(file);
    }
}

// Whether the thread is asleep, as SQLite's wait for a lock leaves it.
bool asleep(pid_t thread) {
    std::ifstream stat("/proc/self/task/" + std::to_string(thread) + "/stat");
    std::string line;
    std::getline(stat, line);
    const size_t name = line.rfind(')');  // the state follows the thread's name
    return name != std::string::npos && line.size() > name + 2 && line[name + 2] == 'S';
}

// Closing is not a frame: the last save waits out a lock that ends soon after.
TEST(PrefUnwritable, TheLastSaveOutwaitsAShortLock) {
    Log log;
    TempFolder folder;
    const fs::path file = folder / "prefs.db";
    saveProgress(file);
    auto store = PrefStore::openFile(file, log);
    OtherConnection other(file);
    other.run("BEGIN IMMEDIATE");
    winALevel(*store);
    ASSERT_FALSE(store->saveUnsaved());
    std::atomic<pid_t> closer{0};
    std::thread close([&] {
        closer = gettid();
        store.reset();
    });
    // The lock ends once the closing save waits for it.
    EXPECT_TRUE(gs::test::waitUntil([&] { return closer != 0 && asleep(closer); }));
    other.run("COMMIT");
    close.join();
    EXPECT_EQ(PrefStore::openFile(file, log)->getInt("totalCoins"), 350);
}

// Where no file can be made at all, there is nothing to lose: play goes on from memory.
TEST(PrefUnwritable, AFolderThatTakesNoFileKeepsEverythingInMemory) {
    Log log;
    const fs::path file = "/proc/gapshot-prefs-test.db";  // refused even to root
    log.clearLines();
    auto store = PrefStore::openFile(file, log);
    store->setString("P1name", "Ann");
    EXPECT_EQ(store->getString("P1name"), "Ann");
    EXPECT_FALSE(store->saveUnsaved());
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.contains(Log::Level::Error, "PREFS: cannot write to " + file.string()));
}

// The game's end saves once more; what it still cannot write is named in the
// log file, so the store closes before the log it reports to.
TEST(PrefUnwritable, AGameEndingWithUnsavedChangesSaysSoInItsLogFile) {
    TempFolder folder;
    const fs::path file = folder / "prefs.db";
    saveProgress(file);
    prefs_test::withoutPermissionOverride([&] {
        // Only the file is made read-only, not its folder, so the game can still write its log
        // beside it. The inner block ends the game before makeWritable runs, which makes its last
        // save fail.
        const std::function<void()> makeWritable = readOnlyFile(file);
        {
            EngineOptions options = test::TestGame::defaults();
            options.memoryPrefs = false;
            options.prefsFile = file;
            test::TestGame game(options);
            winALevel(game.prefs());
        }
        makeWritable();
    });
    // The 2 are totalCoins and matchNum: changes are counted singly, although one transaction made
    // both.
    EXPECT_NE(readBytes(folder / "gapshot.log").find("PREFS: 2 changes could not be saved to " + file.string()), std::string::npos);
}

}  // namespace
}  // namespace gs
