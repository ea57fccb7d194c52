#include "platform/prefs/pref_store.h"

#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "temp_folder.h"

namespace gs {
namespace {

TEST(PrefStore, MissingKeysReadAsTheCallersDefault) {
    auto store = PrefStore::inMemory();
    EXPECT_FALSE(store->hasKey("totalCoins"));
    EXPECT_EQ(store->getInt("totalCoins"), 0);
    EXPECT_EQ(store->getInt("Cash", 100), 100);
    EXPECT_EQ(store->getString("P1name"), "");
    EXPECT_EQ(store->getString("P1name", "Player 1"), "Player 1");
    EXPECT_TRUE(store->file().empty());
}

TEST(PrefStore, StoresBothKindsAndTheirLimits) {
    auto store = PrefStore::inMemory();
    store->setInt("low", INT32_MIN);
    store->setInt("high", INT32_MAX);
    store->setString("empty", "");
    store->setString("name", "Zoë \"the\" ace\n");
    EXPECT_EQ(store->getInt("low", 1), INT32_MIN);
    EXPECT_EQ(store->getInt("high"), INT32_MAX);
    EXPECT_TRUE(store->hasKey("empty"));
    EXPECT_EQ(store->getString("empty", "default"), "");
    EXPECT_EQ(store->getString("name"), "Zoë \"the\" ace\n");
}

// A write replaces the other kind, and a read of the wrong kind sees the default.
TEST(PrefStore, WritesReplaceTheOtherKind) {
    auto store = PrefStore::inMemory();
    store->setString("key", "text");
    EXPECT_EQ(store->getInt("key", 7), 7);
    store->setInt("key", 5);
    EXPECT_EQ(store->getInt("key", 7), 5);
    EXPECT_EQ(store->getString("key", "none"), "none");
    store->setString("key", "again");
    EXPECT_EQ(store->getString("key"), "again");
    EXPECT_EQ(store->getInt("key", -1), -1);
    EXPECT_EQ(store->all().size(), 1u);
}

// Keys and values are bound, never pasted into SQL.
TEST(PrefStore, KeysThatLookLikeSqlAreJustKeys) {
    auto store = PrefStore::inMemory();
    const std::string key = "x'); DELETE FROM prefs; --";
    store->setInt("other", 1);
    store->setString(key, "'; DROP TABLE prefs; --");
    EXPECT_EQ(store->getString(key), "'; DROP TABLE prefs; --");
    EXPECT_EQ(store->getInt("other"), 1);
}

TEST(PrefStore, ListsAllSortedAndErasesAll) {
    auto store = PrefStore::inMemory();
    store->setInt("b", 2);
    store->setString("a", "one");
    store->setInt("0puckUnlocked", 1);
    const std::vector<std::pair<std::string, PrefValue>> expected{
        {"0puckUnlocked", PrefValue(1)}, {"a", PrefValue(std::string("one"))}, {"b", PrefValue(2)}};
    EXPECT_EQ(store->all(), expected);
    store->deleteAll();
    EXPECT_TRUE(store->all().empty());
    EXPECT_FALSE(store->hasKey("a"));
    store->setInt("a", 3);  // still usable after the erase
    EXPECT_EQ(store->getInt("a"), 3);
}

TEST(PrefStore, FileKeepsValuesAcrossReopening) {
    TempFolder folder;
    const auto file = folder / "nested/deeper/prefs.db";
    log::clearLines();
    {
        auto store = PrefStore::openFile(file);
        EXPECT_EQ(store->file(), file);
        store->setInt("totalCoins", 250);
        store->setString("P1name", "Ann");
        store->setInt("P1name", 4);
        store->setString("P2name", "Bob");
    }
    auto store = PrefStore::openFile(file);
    EXPECT_EQ(store->getInt("totalCoins"), 250);
    EXPECT_EQ(store->getInt("P1name"), 4);
    EXPECT_EQ(store->getString("P2name"), "Bob");
    EXPECT_TRUE(log::lines().empty());
}

TEST(PrefStore, CurrentStoreIsTheInstalledOneElseAStandIn) {
    auto mine = PrefStore::inMemory();
    setCurrentPrefs(mine.get());
    prefs().setInt("matchNum", 3);
    EXPECT_EQ(mine->getInt("matchNum"), 3);
    setCurrentPrefs(nullptr);
    EXPECT_NE(&prefs(), mine.get());
    prefs().setInt("matchNum", 1);  // the stand-in works too
    EXPECT_EQ(prefs().getInt("matchNum"), 1);
    EXPECT_EQ(mine->getInt("matchNum"), 3);
}

}  // namespace
}  // namespace gs
