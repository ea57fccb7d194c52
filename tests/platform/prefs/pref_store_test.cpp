#include "platform/prefs/pref_store.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

#include "platform/core/log.h"
#include "support/temp_folder.h"
#include "test_files.h"

namespace gs {
namespace {

// The caller's default comes back for a missing key, or 0 and empty text if none is given. A store
// in memory reports an empty file path.
TEST(PrefStore, MissingKeysReadAsTheCallersDefault) {
    Log log;
    auto store = PrefStore::inMemory(log);
    EXPECT_FALSE(store->hasKey("totalCoins"));
    EXPECT_EQ(store->getInt("totalCoins"), 0);
    EXPECT_EQ(store->getInt("Cash", 100), 100);
    EXPECT_EQ(store->getString("P1name"), "");
    EXPECT_EQ(store->getString("P1name", "Player 1"), "Player 1");
    EXPECT_TRUE(store->file().empty());
}

TEST(PrefStore, StoresBothKindsAndTheirLimits) {
    Log log;
    auto store = PrefStore::inMemory(log);
    store->setInt("low", INT32_MIN);
    store->setInt("high", INT32_MAX);
    store->setString("empty", "");
    store->setString("name", "Zoë \"the\" ace\n");
    // The default of 1 differs from the stored number, so a failed read can't pass for a good one.
    EXPECT_EQ(store->getInt("low", 1), INT32_MIN);
    EXPECT_EQ(store->getInt("high"), INT32_MAX);
    EXPECT_TRUE(store->hasKey("empty"));
    // A stored empty text counts as a value, so the default must not replace it.
    EXPECT_EQ(store->getString("empty", "default"), "");
    EXPECT_EQ(store->getString("name"), "Zoë \"the\" ace\n");
}

// A write replaces the other kind, and a read of the wrong kind sees the default.
TEST(PrefStore, WritesReplaceTheOtherKind) {
    Log log;
    auto store = PrefStore::inMemory(log);
    log.clearLines();
    store->setString("key", "text");
    EXPECT_EQ(store->getInt("key", 7), 7);
    store->setInt("key", 5);
    EXPECT_EQ(store->getInt("key", 7), 5);
    // The number written last hides the earlier text, so a text read falls back to its default.
    EXPECT_EQ(store->getString("key", "none"), "none");
    store->setString("key", "again");
    EXPECT_EQ(store->getString("key"), "again");
    EXPECT_EQ(store->getInt("key", -1), -1);
    // Three writes of alternating kinds leave a single entry, since a key has one value whatever
    // its kind.
    EXPECT_EQ(store->all().size(), 1u);
    EXPECT_TRUE(log.contains(Log::Level::Warning, "PREFS: \"key\" holds text where a number belongs"));
    // Three reads above asked for the wrong kind, but just the first one warned. The limit goes by
    // key, even when the mismatch is the other way round.
    EXPECT_EQ(log.lines().size(), 1u) << "once a key";
}

// Keys and values are bound, never pasted into SQL.
TEST(PrefStore, KeysThatLookLikeSqlAreJustKeys) {
    Log log;
    TempFolder folder;
    const std::string key = "x'); DELETE FROM prefs; --";
    {
        auto store = PrefStore::openFile(folder / "prefs.db", log);
        store->setInt("other", 1);
        store->setString(key, "'; DROP TABLE prefs; --");
    }
    // The first store is closed by now, so these reads show what reached the file. The "other" row
    // would be missing if the key's text had run as SQL.
    auto store = PrefStore::openFile(folder / "prefs.db", log);
    EXPECT_EQ(store->getString(key), "'; DROP TABLE prefs; --");
    EXPECT_EQ(store->getInt("other"), 1);
}

// The sum has to be formed in 64 bits and then clamped. For instance, 0 + 2^40 = 1099511627776
// becomes 2147483647, and INT32_MAX + INT64_MIN still fits in 64 bits before it is clamped to
// INT32_MIN.
TEST(PrefStore, AddingStopsAtThe32BitLimits) {
    Log log;
    struct Case {
        const char* name;
        std::optional<int32_t> stored;
        int64_t amount;
        int32_t want;
    };
    const Case cases[] = {
        {"a missing key counts as 0", std::nullopt, 5, 5},
        {"an ordinary sum", 10, -3, 7},
        {"one past the top", INT32_MAX, 1, INT32_MAX},
        {"one past the bottom", INT32_MIN, -1, INT32_MIN},
        {"an amount beyond 32 bits", 0, int64_t{1} << 40, INT32_MAX},
        {"the most negative amount", INT32_MAX, INT64_MIN, INT32_MIN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto store = PrefStore::inMemory(log);
        // An empty optional leaves the key unwritten, which is how the missing key case is made.
        if (c.stored) store->setInt("totalCoins", *c.stored);
        EXPECT_EQ(store->addInt("totalCoins", c.amount), c.want);
        // The capped number must be what was stored, not just what addInt returned.
        EXPECT_EQ(store->getInt("totalCoins"), c.want);
    }
}

// Writes in a transaction are held back until the outermost one ends. An inner transaction that
// throws undoes its own writes alone, and a throw that leaves the outermost one undoes them all.
TEST(PrefStore, ATransactionCommitsOnceAndAThrowUndoesIt) {
    Log log;
    TempFolder folder;
    const auto file = folder / "prefs.db";
    auto store = PrefStore::openFile(file, log);
    store->setInt("levelNum", 2);
    int steps = 0;
    // The hook is set after the first setInt, so that write isn't counted in steps.
    store->setWriteHook([&] { ++steps; });

    store->transaction([&] {
        store->setInt("levelNum", 3);
        EXPECT_EQ(store->getInt("levelNum"), 3) << "reads inside see the new value";
        store->transaction([&] { store->addInt("matchNum", 1); });  // joins the outer one
        EXPECT_EQ(steps, 0) << "nothing is written before the outer transaction ends";
        // The exception is caught inside the outer transaction, so the outer one carries on and
        // can still commit.
        try {
            store->transaction([&] {
                store->setInt("matchNum", 99);
                store->setInt("totalCoins", 99);
                throw std::runtime_error("a component failed");
            });
        } catch (const std::runtime_error&) {
        }
        EXPECT_EQ(store->getInt("matchNum"), 1) << "the inner writes are undone, the outer ones kept";
        EXPECT_FALSE(store->hasKey("totalCoins"));
    });
    // levelNum and matchNum are written once each and then committed, 2 + 1 = 3. The undone inner
    // writes never reach the hook.
    EXPECT_EQ(steps, 3) << "two keys, then one commit";

    EXPECT_THROW(store->transaction([&] {
        store->setInt("levelNum", 7);
        throw std::runtime_error("a component failed");
    }),
                 std::runtime_error);
    EXPECT_EQ(store->getInt("levelNum"), 3);
    // The old store is closed before reopening; the assignment below would otherwise open the file
    // while the old store still held it.
    store.reset();
    store = PrefStore::openFile(file, log);
    EXPECT_EQ(store->getInt("levelNum"), 3);
    EXPECT_EQ(store->getInt("matchNum"), 1);
    EXPECT_FALSE(store->hasKey("totalCoins"));
}

// Rows written behind the store's back (by hand, another tool, an old bug).
TEST(PrefStore, AStoredValueOfTheWrongKindReadsAsTheDefaultWithAWarning) {
    Log log;
    TempFolder folder;
    const auto file = folder / "prefs.db";
    PrefStore::openFile(file, log)->setInt("levelNum", 4);
    // Kind 0 marks a number and 1 a text, so these rows contradict their own kind, exceed 32 bits
    // (5000000000 is above 2147483647), hold a fraction, or carry the unknown kind 7.
    prefs_test::runSql(file,
                       "INSERT INTO prefs VALUES ('totalCoins', 0, 'lots'), ('matchNum', 0, 5000000000),"
                       " ('levelScore', 0, 2.5), ('P1name', 1, 42), ('currentLevel', 7, 1)");
    // Taken after the bad rows are in, this is the state that reading must leave untouched.
    const std::string bytes = prefs_test::readBytes(file);
    log.clearLines();
    {
        auto store = PrefStore::openFile(file, log);
        EXPECT_EQ(store->getInt("levelNum"), 4);
        EXPECT_EQ(store->getInt("totalCoins", 200), 200);
        EXPECT_EQ(store->getInt("matchNum"), 0);
        EXPECT_EQ(store->getInt("levelScore"), 0);
        EXPECT_EQ(store->getString("P1name", "Player 1"), "Player 1");
        EXPECT_EQ(store->getInt("currentLevel"), 0);
        // A row that can't be read counts as missing here too, in line with getInt returning its
        // default.
        EXPECT_FALSE(store->hasKey("matchNum")) << "so its owner seeds it again";
    }
    EXPECT_EQ(prefs_test::readBytes(file), bytes) << "reading alters nothing";
    const char* warnings[] = {
        "\"totalCoins\" holds text where a number belongs", "\"matchNum\" holds a number beyond 32 bits (5000000000)",
        "\"levelScore\" holds a fraction where a number belongs", "\"P1name\" holds a number where text belongs",
        "\"currentLevel\" holds a value of unknown kind",
    };
    for (const char* warning : warnings) EXPECT_TRUE(log.contains(Log::Level::Warning, warning)) << warning;
    // The exact count shows that the good levelNum row gave no warning and that hasKey added no
    // second one for matchNum.
    EXPECT_EQ(log.lines().size(), std::size(warnings));

    auto store = PrefStore::openFile(file, log);
    store->setInt("totalCoins", 250);  // a write replaces the bad row
    store.reset();
    EXPECT_EQ(PrefStore::openFile(file, log)->getInt("totalCoins"), 250);
}

// The keys go in as b, a, 0puckUnlocked and must come out sorted, with the digit before the
// letters.
TEST(PrefStore, ListsAllSortedAndErasesAll) {
    Log log;
    auto store = PrefStore::inMemory(log);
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
    Log log;
    TempFolder folder;
    // Neither folder exists yet, so opening the store has to create both.
    const auto file = folder / "nested/deeper/prefs.db";
    log.clearLines();
    {
        auto store = PrefStore::openFile(file, log);
        EXPECT_EQ(store->file(), file);
        store->setInt("totalCoins", 250);
        store->setString("P1name", "Ann");
        // P1name changes from text to number within one session, and the number is what must be
        // found after reopening.
        store->setInt("P1name", 4);
        store->setString("P2name", "Bob");
    }
    auto store = PrefStore::openFile(file, log);
    EXPECT_EQ(store->getInt("totalCoins"), 250);
    EXPECT_EQ(store->getInt("P1name"), 4);
    EXPECT_EQ(store->getString("P2name"), "Bob");
    // Creating the folders, the first opening and the reopening are all normal events and log
    // nothing.
    EXPECT_TRUE(log.lines().empty());
}

}  // namespace
}  // namespace gs
