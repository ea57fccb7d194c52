#pragma once
#include <memory>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace gs {

// SQL of the preference table. The benchmark's bare baseline uses the same
// text, so both measure the same settings.
namespace prefsql {
// WAL with NORMAL sync: a committed write survives the process being killed
// (the WAL is in the OS cache), without an fsync on every write.
inline constexpr const char* journalMode = "PRAGMA journal_mode = WAL";
inline constexpr const char* settings = "PRAGMA synchronous = NORMAL; PRAGMA busy_timeout = 2000";
inline constexpr const char* schema =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value NOT NULL)"
    " WITHOUT ROWID";
inline constexpr const char* select = "SELECT kind, value FROM prefs WHERE key = ?1";
inline constexpr const char* upsert =
    "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)"
    " ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value";
inline constexpr const char* removeAll = "DELETE FROM prefs";
inline constexpr const char* listAll = "SELECT key, kind, value FROM prefs ORDER BY key";
}  // namespace prefsql

// Values of the kind column.
enum class PrefKind { Int = 0, Text = 1 };

struct PrefOpenFailure {
    std::string reason;
    bool busy = false;  // another program holds the file: it is not damaged
};

// One open preference database with its prepared statements.
class PrefDatabase {
public:
    // Opens `location` (a file, or ":memory:"), applies the settings, checks the
    // file's integrity, creates the table and prepares the statements.
    // Returns null and fills `failure` when any step fails.
    static std::unique_ptr<PrefDatabase> open(const std::string& location, PrefOpenFailure& failure);
    ~PrefDatabase();
    PrefDatabase(const PrefDatabase&) = delete;
    PrefDatabase& operator=(const PrefDatabase&) = delete;

    sqlite3_stmt* select() const { return select_; }
    sqlite3_stmt* upsert() const { return upsert_; }
    sqlite3_stmt* removeAll() const { return removeAll_; }
    sqlite3_stmt* listAll() const { return listAll_; }
    std::string lastError() const;
    // "wal" normally; a file system without shared memory may refuse WAL.
    const std::string& journalMode() const { return journalMode_; }

private:
    PrefDatabase() = default;
    sqlite3* connection_ = nullptr;
    sqlite3_stmt* select_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* removeAll_ = nullptr;
    sqlite3_stmt* listAll_ = nullptr;
    std::string journalMode_;
};

// Resets a statement when the scope ends, so no read stays open and holds back
// the WAL checkpoint.
class StatementUse {
public:
    explicit StatementUse(sqlite3_stmt* statement) : statement_(statement) {}
    ~StatementUse();
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;
    sqlite3_stmt* get() const { return statement_; }

private:
    sqlite3_stmt* statement_;
};

}  // namespace gs
