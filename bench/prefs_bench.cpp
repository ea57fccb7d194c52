// A preference write and read against bare SQLite doing the same with the same
// settings; the writes that end a won level, one by one and as one transaction;
// and how long a write waits while another program holds the file's lock.
#include <sqlite3.h>
#include <stdlib.h>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "platform/core/log.h"
#include "platform/prefs/pref_database.h"
#include "platform/prefs/pref_store.h"

namespace {

namespace fs = std::filesystem;

// A fresh directory for one benchmark, so it starts from an empty database. Declare it before the
// store or connection that uses it: locals are destroyed in reverse order, so the database is let
// go before its files are removed.
class BenchFolder {
public:
    BenchFolder() {
        std::string pattern = (fs::temp_directory_path() / "gapshot-prefs-bench-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
    }
    ~BenchFolder() { fs::remove_all(path_); }
    fs::path file() const { return path_ / "prefs.db"; }

private:
    fs::path path_;
};

// The baseline: one connection, the store's pragmas and table, one prepared statement.
class BareDatabase {
public:
    BareDatabase(const fs::path& file, const char* sql) {
        sqlite3_open(file.c_str(), &db_);
        sqlite3_exec(db_, gs::prefsql::journalMode, nullptr, nullptr, nullptr);
        sqlite3_exec(db_, gs::prefsql::settings, nullptr, nullptr, nullptr);
        sqlite3_exec(db_, gs::prefsql::schema, nullptr, nullptr, nullptr);
        sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement_, nullptr);
    }
    ~BareDatabase() {
        // The statement goes first: sqlite3_close refuses with SQLITE_BUSY while a statement is
        // not finalized, and the connection would stay open.
        sqlite3_finalize(statement_);
        sqlite3_close(db_);
    }
    sqlite3_stmt* statement() const { return statement_; }
    void run(const char* sql) { sqlite3_exec(db_, sql, nullptr, nullptr, nullptr); }

private:
    sqlite3* db_ = nullptr;
    sqlite3_stmt* statement_ = nullptr;
};

void PrefStoreSetInt(benchmark::State& state) {
    gs::Log log;
    BenchFolder folder;
    auto store = gs::PrefStore::openFile(folder.file(), log);
    int32_t value = 0;
    for (auto _ : state) store->setInt("totalCoins", ++value);
}
BENCHMARK(PrefStoreSetInt);

void BareSqliteUpsert(benchmark::State& state) {
    BenchFolder folder;
    BareDatabase bare(folder.file(), gs::prefsql::upsert);
    const std::string key = "totalCoins";
    int32_t value = 0;
    for (auto _ : state) {
        // Parameters count from 1. SQLITE_STATIC makes SQLite keep the pointer rather than a copy,
        // so key has to outlive the loop.
        sqlite3_bind_text(bare.statement(), 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        sqlite3_bind_int(bare.statement(), 2, static_cast<int>(gs::PrefKind::Int));
        sqlite3_bind_int(bare.statement(), 3, ++value);
        if (sqlite3_step(bare.statement()) != SQLITE_DONE) state.SkipWithError("upsert failed");
        // Without the reset, the binds of the next pass would fail with SQLITE_MISUSE, as a
        // stepped statement takes no new values.
        sqlite3_reset(bare.statement());
    }
}
BENCHMARK(BareSqliteUpsert);

void PrefStoreGetInt(benchmark::State& state) {
    gs::Log log;
    BenchFolder folder;
    auto store = gs::PrefStore::openFile(folder.file(), log);
    store->setInt("totalCoins", 200);
    for (auto _ : state) benchmark::DoNotOptimize(store->getInt("totalCoins"));
}
BENCHMARK(PrefStoreGetInt);

void BareSqliteSelect(benchmark::State& state) {
    BenchFolder folder;
    gs::Log log;
    // The row is written through the store, so the select below reads what the store itself saved.
    // The handle is a temporary that ends with this statement, before the bare connection opens.
    gs::PrefStore::openFile(folder.file(), log)->setInt("totalCoins", 200);
    BareDatabase bare(folder.file(), "SELECT kind, value FROM prefs WHERE key = ?1");
    const std::string key = "totalCoins";
    for (auto _ : state) {
        sqlite3_bind_text(bare.statement(), 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (sqlite3_step(bare.statement()) == SQLITE_ROW) {
            benchmark::DoNotOptimize(sqlite3_column_int(bare.statement(), 1));
        }
        sqlite3_reset(bare.statement());
    }
}
BENCHMARK(BareSqliteSelect);

// The six keys a won level with a level-up writes.
void writeWonLevel(gs::PrefStore& store, int32_t round) {
    // The remainder keeps levelNum within 0 to 19: round 19 writes 19 and round 20 writes 0.
    store.setInt("levelNum", round % 20);
    store.addInt("totalCoins", 50);
    store.addInt("levelScore", 40);
    store.addInt("currentLevel", 1);
    store.addInt("nextLevelScore", 100);
    store.addInt("matchNum", 1);
}

void WonLevelOneByOne(benchmark::State& state) {
    gs::Log log;
    BenchFolder folder;
    auto store = gs::PrefStore::openFile(folder.file(), log);
    int32_t round = 0;
    for (auto _ : state) writeWonLevel(*store, ++round);
}
BENCHMARK(WonLevelOneByOne);

void WonLevelInOneTransaction(benchmark::State& state) {
    gs::Log log;
    BenchFolder folder;
    auto store = gs::PrefStore::openFile(folder.file(), log);
    int32_t round = 0;
    // The callback makes the same writes as WonLevelOneByOne, so the two results differ only by
    // the transaction around them.
    for (auto _ : state) store->transaction([&] { writeWonLevel(*store, ++round); });
}
BENCHMARK(WonLevelInOneTransaction);

// Argument 0: the first write under the lock, which waits for it; 1: a later
// one, which does not wait again until a write has gone through.
void PrefStoreWriteUnderALock(benchmark::State& state) {
    gs::Log log;
    BenchFolder folder;
    auto store = gs::PrefStore::openFile(folder.file(), log);
    store->setInt("totalCoins", 0);
    // BEGIN IMMEDIATE takes the write lock at once, not at the first write. It is only prepared
    // here; stepping it in the loop takes the lock.
    BareDatabase other(folder.file(), "BEGIN IMMEDIATE");
    int32_t value = 0;
    for (auto _ : state) {
        state.PauseTiming();
        sqlite3_step(other.statement());
        sqlite3_reset(other.statement());
        // With argument 1 this untimed write meets the lock first and bears the wait, so the timed
        // write below is the later one.
        if (state.range(0) == 1) store->setInt("totalCoins", ++value);
        state.ResumeTiming();
        store->setInt("totalCoins", ++value);
        state.PauseTiming();
        other.run("COMMIT");
        // The store has to get its held-back value into the file before the next pass. Otherwise,
        // with argument 0, the next timed write would no longer be a first one under the lock.
        if (!store->saveUnsaved()) state.SkipWithError("not saved after the lock ended");
        state.ResumeTiming();
    }
}
BENCHMARK(PrefStoreWriteUnderALock)->Arg(0)->Arg(1)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
