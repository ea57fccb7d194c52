// Paths the store must not use, and files that are not its own: each is left
// exactly as it was, and the game runs on from memory.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "platform/core/log.h"
#include "platform/prefs/pref_store.h"
#include "support/temp_folder.h"
#include "test_files.h"

namespace gs {
namespace {

namespace fs = std::filesystem;
using prefs_test::OtherConnection;
using prefs_test::readBytes;
using prefs_test::runSql;

// What is at `path`, and every name under `folder`, as text to compare.
std::string lookOf(const fs::path& path, const fs::path& folder) {
    // Reading is limited to regular files, since opening a FIFO would block. Other things are
    // compared by their type number alone.
    const fs::file_status status = fs::status(path);
    std::string look = fs::is_regular_file(status) ? "file: " + readBytes(path)
                                                   : "type " + std::to_string(static_cast<int>(status.type()));
    // The listing would also reveal a new file beside the path, such as a journal or a copy moved
    // aside.
    for (const auto& entry : fs::recursive_directory_iterator(folder)) look += "\n" + entry.path().string();
    return look;
}

// Each case makes something at the path, records its look, uses a store on it, and compares the
// look again. The store has to work from memory, and its one error has to give the case's reason.
TEST(PrefRefusal, WhatIsNotAPreferenceFileIsLeftAsItIs) {
    Log log;
    struct Case {
        const char* name;
        std::function<fs::path(const TempFolder&)> make;
        const char* because;
    };
    const Case cases[] = {
        {"a directory", [](const TempFolder& f) { fs::create_directory(f / "prefs.db"); return f / "prefs.db"; },
         "it is a directory"},
        {"a FIFO (opening it would block)",
         [](const TempFolder& f) { mkfifo((f / "prefs.db").c_str(), 0600); return f / "prefs.db"; }, "it is a FIFO"},
        {"a device", [](const TempFolder&) { return fs::path("/dev/null"); }, "it is a device"},
        {"a folder that cannot be made",
         [](const TempFolder& f) {
             // A plain file stands where the parent folder would have to be, so creating that
             // folder fails.
             prefs_test::writeBytes(f / "plainfile", "x");
             return f / "plainfile/prefs.db";
         },
         "cannot create its folder"},
        {"another program's database",
         [](const TempFolder& f) {
             // This is a valid SQLite database, so damage can't be the reason for refusing it.
             runSql(f / "prefs.db", "CREATE TABLE scores (name TEXT, points INTEGER); INSERT INTO scores VALUES ('a', 1)");
             return f / "prefs.db";
         },
         "not a preference file: it holds the table \"scores\""},
        {"a prefs table of other columns",
         [](const TempFolder& f) {
             runSql(f / "prefs.db", "CREATE TABLE prefs (name TEXT); INSERT INTO prefs VALUES ('x')");
             return f / "prefs.db";
         },
         "its prefs table has other columns"},
        {"rows without a key",
         [](const TempFolder& f) {
             // The column names are the store's own, but key is declared without a constraint, so
             // SQLite accepts NULL in it. The refusal gives the same reason as for foreign
             // columns.
             runSql(f / "prefs.db",
                    "CREATE TABLE prefs (key TEXT, kind INTEGER, value); INSERT INTO prefs VALUES (NULL, 0, 5)");
             return f / "prefs.db";
         },
         "its prefs table has other columns"},
        {"our table beside another program's",
         [](const TempFolder& f) {
             Log setup;
             // The temporary store closes at the end of this statement, before the next one adds
             // the view through another connection.
             PrefStore::openFile(f / "prefs.db", setup)->setInt("totalCoins", 300);
             runSql(f / "prefs.db", "CREATE VIEW rich AS SELECT * FROM prefs");
             return f / "prefs.db";
         },
         "it holds the view \"rich\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const fs::path path = c.make(folder);
        const std::string before = lookOf(path, folder.path());
        // Making the case may have logged something, and the count below must cover the opening
        // and use of the store alone.
        log.clearLines();
        {
            // The store is destroyed before the second look, so whatever closing it does to the
            // folder is compared as well.
            auto store = PrefStore::openFile(path, log);
            EXPECT_TRUE(store->file().empty());
            EXPECT_FALSE(store->hasKey("totalCoins"));
            store->setInt("totalCoins", 210);
            EXPECT_EQ(store->getInt("totalCoins"), 210);
        }
        EXPECT_EQ(lookOf(path, folder.path()), before);
        // One line covers the refusal; the later reads and writes in memory add none.
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_TRUE(log.contains(Log::Level::Error, "PREFS: cannot use " + path.string() + " ("));
        EXPECT_TRUE(log.contains(Log::Level::Error, c.because));
        EXPECT_TRUE(log.contains(Log::Level::Error, "left as it is, and progress is kept in memory"));
    }
}

// A program that keeps the file locked even against readers: nothing can be
// read, so nothing may be written over its progress later either.
TEST(PrefRefusal, AFileLockedAgainstReadingIsLeftToItsHolder) {
    Log log;
    TempFolder folder;
    const fs::path file = folder / "prefs.db";
    PrefStore::openFile(file, log)->setInt("totalCoins", 300);
    {
        // Declared before the store, the holder is destroyed after it, so the lock lasts for the
        // store's whole life.
        OtherConnection holder(file);
        // In exclusive mode SQLite keeps the lock after the UPDATE has committed, until the
        // connection closes. The write is needed because setting the mode alone takes no lock.
        holder.run("PRAGMA locking_mode = EXCLUSIVE; UPDATE prefs SET value = 301 WHERE key = 'totalCoins'");
        log.clearLines();
        auto store = PrefStore::openFile(file, log);
        EXPECT_TRUE(store->file().empty());
        EXPECT_TRUE(log.contains(Log::Level::Error, "PREFS: cannot use " + file.string() + " (database is locked"));
        store->setInt("totalCoins", 50);
        EXPECT_EQ(store->getInt("totalCoins"), 50);
    }
    // The holder's 301 is still there, so the 50 written in the meantime stayed in memory and was
    // not flushed once the lock was gone.
    EXPECT_EQ(PrefStore::openFile(file, log)->getInt("totalCoins"), 301);
}

}  // namespace
}  // namespace gs
