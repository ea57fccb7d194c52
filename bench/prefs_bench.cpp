// A preference write and read against bare SQLite doing the same with the same settings.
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
        sqlite3_finalize(statement_);
        sqlite3_close(db_);
    }
    sqlite3_stmt* statement() const { return statement_; }

private:
    sqlite3* db_ = nullptr;
    sqlite3_stmt* statement_ = nullptr;
};

void PrefStoreSetInt(benchmark::State& state) {
    gs::log::init(false);
    BenchFolder folder;
    auto store = gs::PrefStore::openFile(folder.file());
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
        sqlite3_bind_text(bare.statement(), 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        sqlite3_bind_int(bare.statement(), 2, static_cast<int>(gs::PrefKind::Int));
        sqlite3_bind_int(bare.statement(), 3, ++value);
        if (sqlite3_step(bare.statement()) != SQLITE_DONE) state.SkipWithError("upsert failed");
        sqlite3_reset(bare.statement());
    }
}
BENCHMARK(BareSqliteUpsert);

void PrefStoreGetInt(benchmark::State& state) {
    gs::log::init(false);
    BenchFolder folder;
    auto store = gs::PrefStore::openFile(folder.file());
    store->setInt("totalCoins", 200);
    for (auto _ : state) benchmark::DoNotOptimize(store->getInt("totalCoins"));
}
BENCHMARK(PrefStoreGetInt);

void BareSqliteSelect(benchmark::State& state) {
    BenchFolder folder;
    gs::PrefStore::openFile(folder.file())->setInt("totalCoins", 200);
    BareDatabase bare(folder.file(), gs::prefsql::select);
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

}  // namespace
