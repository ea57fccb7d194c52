#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <random>

#include "platform/core/log.h"
#include "platform/prefs/pref_store.h"
#include "support/temp_folder.h"
#include "test_files.h"

namespace gs {
namespace {

namespace fs = std::filesystem;
using prefs_test::asideFiles;
using prefs_test::readBytes;
using prefs_test::writeBytes;

// The fixed seed gives the same bytes on every run, so a failure can be repeated.
std::string garbage(size_t size) {
    std::mt19937 engine(7);
    std::string bytes(size, '\0');
    for (char& byte : bytes) byte = static_cast<char>(engine());
    return bytes;
}

// A store big enough to span many pages, then cut in half.
void truncatedDatabase(const fs::path& file) {
    // A log of its own keeps messages from this setup out of the test's log.
    Log log;
    {
        // The store must be closed before the file is cut, hence the inner scope. 400 values of
        // 200 bytes come to at least 80,000 bytes.
        auto store = PrefStore::openFile(file, log);
        for (int i = 0; i < 400; ++i) store->setString("key" + std::to_string(i), std::string(200, 'a' + i % 26));
    }
    fs::resize_file(file, fs::file_size(file) / 2);
}

TEST(PrefRecovery, DamagedFileIsMovedAsideAndAFreshStoreWorks) {
    Log log;
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> damage;
    };
    // In the header case, the length 16 takes in the literal's closing zero (15 characters plus
    // one), which is part of SQLite's file header.
    const Case cases[] = {
        {"garbage bytes", [](const fs::path& file) { writeBytes(file, garbage(8192)); }},
        {"text", [](const fs::path& file) { writeBytes(file, "totalCoins=200\n"); }},
        {"database header, garbage after",
         [](const fs::path& file) { writeBytes(file, std::string("SQLite format 3", 16) + garbage(8192)); }},
        {"truncated database", truncatedDatabase},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const fs::path file = folder / "prefs.db";
        c.damage(file);
        // Opening replaces the file, so its bytes have to be read beforehand to compare with the
        // copy set aside.
        const std::string damagedBytes = readBytes(file);
        log.clearLines();

        auto store = PrefStore::openFile(file, log);

        ASSERT_EQ(store->file(), file);
        const std::vector<fs::path> aside = asideFiles(folder.path());
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(readBytes(aside[0]), damagedBytes);
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0].level, Log::Level::Error);
        EXPECT_TRUE(log.contains(Log::Level::Error, "PREFS: " + file.string()));
        EXPECT_TRUE(log.contains(Log::Level::Error, aside[0].string()));

        // The truncated case did hold key1, so this shows that the new store starts empty and
        // salvages nothing.
        EXPECT_FALSE(store->hasKey("key1"));
        store->setInt("totalCoins", 210);
        // Closing first makes the next read come from the file.
        store.reset();
        EXPECT_EQ(PrefStore::openFile(file, log)->getInt("totalCoins"), 210);
        EXPECT_EQ(log.lines().size(), 1u);  // the fresh file opens cleanly
    }
}

// A WAL left beside the damaged file would be replayed into the fresh one.
TEST(PrefRecovery, CompanionFilesMoveWithTheDamagedFile) {
    Log log;
    TempFolder folder;
    const fs::path file = folder / "prefs.db";
    writeBytes(file, garbage(4096));
    writeBytes(folder / "prefs.db-wal", garbage(4096));
    writeBytes(folder / "prefs.db-shm", garbage(4096));

    auto store = PrefStore::openFile(file, log);
    store->setInt("a", 1);

    std::vector<std::string> names;
    for (const fs::path& path : asideFiles(folder.path())) names.push_back(path.filename().string());
    // The indices rely on sorted names: the bare name comes before its "-shm" and "-wal" forms.
    ASSERT_EQ(names.size(), 3u);
    EXPECT_EQ(names[1], names[0] + "-shm");
    EXPECT_EQ(names[2], names[0] + "-wal");
    EXPECT_EQ(store->getInt("a"), 1);
}

TEST(PrefRecovery, SecondDamageOnTheSameSecondGetsItsOwnName) {
    Log log;
    TempFolder folder;
    const fs::path file = folder / "prefs.db";
    for (int round = 0; round < 2; ++round) {
        writeBytes(file, garbage(4096));
        // The returned store is dropped at the end of this statement, so the file is closed before
        // the next round overwrites it.
        PrefStore::openFile(file, log);
    }
    EXPECT_EQ(asideFiles(folder.path()).size(), 2u);
}

}  // namespace
}  // namespace gs
