#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>

#include "platform/core/log.h"
#include "platform/prefs/pref_store.h"
#include "temp_folder.h"

namespace gs {
namespace {

namespace fs = std::filesystem;

void writeBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::string readBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::string garbage(size_t size) {
    std::mt19937 engine(7);
    std::string bytes(size, '\0');
    for (char& byte : bytes) byte = static_cast<char>(engine());
    return bytes;
}

// A store big enough to span many pages, then cut in half.
void truncatedDatabase(const fs::path& file) {
    {
        auto store = PrefStore::openFile(file);
        for (int i = 0; i < 400; ++i) store->setString("key" + std::to_string(i), std::string(200, 'a' + i % 26));
    }
    fs::resize_file(file, fs::file_size(file) / 2);
}

// A healthy SQLite file that holds some other table under our name.
void foreignDatabase(const fs::path& file) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, "CREATE TABLE prefs (name TEXT)", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

std::vector<fs::path> asideFiles(const fs::path& folder) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().filename().string().find(".corrupt-") != std::string::npos) found.push_back(entry.path());
    }
    std::sort(found.begin(), found.end());
    return found;
}

TEST(PrefRecovery, DamagedFileIsMovedAsideAndAFreshStoreWorks) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> damage;
    };
    const Case cases[] = {
        {"garbage bytes", [](const fs::path& file) { writeBytes(file, garbage(8192)); }},
        {"text", [](const fs::path& file) { writeBytes(file, "totalCoins=200\n"); }},
        {"database header, garbage after",
         [](const fs::path& file) { writeBytes(file, std::string("SQLite format 3", 16) + garbage(8192)); }},
        {"truncated database", truncatedDatabase},
        {"foreign table", foreignDatabase},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const fs::path file = folder / "prefs.db";
        c.damage(file);
        const std::string damagedBytes = readBytes(file);
        log::clearLines();

        auto store = PrefStore::openFile(file);

        ASSERT_EQ(store->file(), file);
        const std::vector<fs::path> aside = asideFiles(folder.path());
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(readBytes(aside[0]), damagedBytes);
        ASSERT_EQ(log::lines().size(), 1u);
        EXPECT_EQ(log::lines()[0].level, log::Level::Error);
        EXPECT_TRUE(log::contains(log::Level::Error, "PREFS: " + file.string()));
        EXPECT_TRUE(log::contains(log::Level::Error, aside[0].string()));

        EXPECT_FALSE(store->hasKey("key1"));
        store->setInt("totalCoins", 210);
        store.reset();
        EXPECT_EQ(PrefStore::openFile(file)->getInt("totalCoins"), 210);
        EXPECT_EQ(log::lines().size(), 1u);  // the fresh file opens cleanly
    }
}

// A WAL left beside the damaged file would be replayed into the fresh one.
TEST(PrefRecovery, CompanionFilesMoveWithTheDamagedFile) {
    TempFolder folder;
    const fs::path file = folder / "prefs.db";
    writeBytes(file, garbage(4096));
    writeBytes(folder / "prefs.db-wal", garbage(4096));
    writeBytes(folder / "prefs.db-shm", garbage(4096));

    auto store = PrefStore::openFile(file);
    store->setInt("a", 1);

    std::vector<std::string> names;
    for (const fs::path& path : asideFiles(folder.path())) names.push_back(path.filename().string());
    ASSERT_EQ(names.size(), 3u);
    EXPECT_EQ(names[1], names[0] + "-shm");
    EXPECT_EQ(names[2], names[0] + "-wal");
    EXPECT_EQ(store->getInt("a"), 1);
}

TEST(PrefRecovery, SecondDamageOnTheSameSecondGetsItsOwnName) {
    TempFolder folder;
    const fs::path file = folder / "prefs.db";
    for (int round = 0; round < 2; ++round) {
        writeBytes(file, garbage(4096));
        PrefStore::openFile(file);
    }
    EXPECT_EQ(asideFiles(folder.path()).size(), 2u);
}

TEST(PrefRecovery, UnusableLocationFallsBackToMemory) {
    TempFolder folder;
    writeBytes(folder / "plainfile", "x");
    const fs::path cases[] = {
        folder / "plainfile/prefs.db",    // its folder cannot be made
        "/proc/gapshot-prefs-test.db",    // the folder takes no new file, even for root
    };
    for (const fs::path& file : cases) {
        SCOPED_TRACE(file.string());
        log::clearLines();
        auto store = PrefStore::openFile(file);
        EXPECT_TRUE(store->file().empty());
        store->setString("P1name", "Ann");
        EXPECT_EQ(store->getString("P1name"), "Ann");
        EXPECT_TRUE(log::contains(log::Level::Error, "PREFS: cannot use " + file.string()));
        EXPECT_TRUE(log::contains(log::Level::Error, "in memory"));
    }
}

}  // namespace
}  // namespace gs
