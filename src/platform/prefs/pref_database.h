#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/prefs/pref_value.h"

struct sqlite3;
struct sqlite3_stmt;

namespace gs {

class Log;

// SQL of the preference table. The benchmark's bare baseline uses the same
// text, so both measure the same settings.
namespace prefsql {
// WAL with NORMAL sync: a committed write survives the process being killed
// (the WAL is in the OS cache), without an fsync on every write.
inline constexpr const char* journalMode = "PRAGMA journal_mode = WAL";
inline constexpr const char* settings = "PRAGMA synchronous = NORMAL";
// A file holding exactly this table (SQLite keeps the statement's text) is ours.
inline constexpr const char* schema =
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value NOT NULL) WITHOUT ROWID";
inline constexpr const char* upsert =
    "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)"
    " ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value";
inline constexpr const char* removeAll = "DELETE FROM prefs";
inline constexpr const char* listAll = "SELECT key, kind, value FROM prefs";
}  // namespace prefsql

// How long a write waits for another program's lock before it is kept for a
// later attempt: long enough for a neighbour's short write, short against a
// frame. The last attempt, when the store closes, may wait longer.
inline constexpr int kPrefLockWaitMs = 50;
inline constexpr int kPrefLockWaitAtCloseMs = 1000;

// Values of the kind column.
enum class PrefKind { Int = 0, Text = 1 };

// Why a file could not be opened for reading and writing.
enum class PrefProblem {
    NotAFile,    // a directory, FIFO, device or socket: never opened
    Damaged,     // SQLite reports no database, corruption or a failed integrity check
    Locked,      // another program holds it, so nothing could be read
    Foreign,     // a healthy SQLite file of some other program
    Unwritable,  // read-only, full, an I/O error: what it holds may still be readable
};

struct PrefOpenFailure {
    PrefProblem problem = PrefProblem::Unwritable;
    std::string reason;
};


// One open preference file with its prepared statements.
class PrefDatabase {
public:
    // Opens `file` for reading and writing, creating it when missing, and reads
    // every key into `values` unless that is null. Nothing is written to the file before it has
    // passed the integrity and schema checks, so a damaged or foreign file stays
    // exactly as it was found. A value of the wrong kind (text marked as a
    // number, a number beyond 32 bits, ...) is left out with a warning, so it
    // reads as its default; its row stays until the key is written.
    static std::unique_ptr<PrefDatabase> open(const std::filesystem::path& file, PrefValues* values,
                                              PrefOpenFailure& failure, Log& log);
    // Reads a file that cannot be opened for writing, with the same checks.
    // SQLite is told the file does not change, so it takes no lock and needs no
    // companion file (a WAL not yet folded into the file is not seen).
    static std::optional<PrefValues> readUnchanging(const std::filesystem::path& file, PrefOpenFailure& failure, Log& log);
    ~PrefDatabase();
    PrefDatabase(const PrefDatabase&) = delete;
    PrefDatabase& operator=(const PrefDatabase&) = delete;

    // Writes `changes`, after erasing every key when `eraseAll`, in one
    // transaction. `afterEachStep`, when set, runs after each key and after the
    // commit. On failure everything is rolled back and false returned.
    bool write(bool eraseAll, const PrefValues& changes, const std::function<void()>& afterEachStep);
    // Why the last write failed, and whether another program's lock was the cause.
    const std::string& lastError() const { return lastError_; }
    bool lastErrorWasLock() const { return lastErrorWasLock_; }
    // How long writes wait for another program's lock before they give up.
    void waitForLocks(int milliseconds);
    // "wal" normally; a file system without shared memory may refuse WAL.
    const std::string& journalMode() const { return journalMode_; }

private:
    explicit PrefDatabase(std::string file) : file_(std::move(file)) {}
    bool connect(const std::string& location, int flags, PrefOpenFailure& failure);
    bool check(PrefOpenFailure& failure, bool& empty);
    bool readAll(PrefValues& values, PrefOpenFailure& failure, Log& log) const;
    bool firstText(const char* sql, std::string& result, PrefOpenFailure& failure) const;
    bool run(const char* sql, PrefOpenFailure& failure) const;
    bool prepareWriting(bool empty, PrefOpenFailure& failure);
    bool step(sqlite3_stmt* statement);
    bool upsert(const std::string& key, const PrefValue& value);
    void fail(PrefOpenFailure& failure, int code) const;

    std::string file_;  // for messages
    sqlite3* connection_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    sqlite3_stmt* rollback_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* removeAll_ = nullptr;
    std::string journalMode_;
    std::string lastError_;
    bool lastErrorWasLock_ = false;
};

}  // namespace gs
