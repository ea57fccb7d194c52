/*
 * Keeps typed key/value preferences in one SQLite table and turns SQLite result codes into the
 * reasons a caller acts on. Opening for writing goes connect, read-only test, check,
 * prepareWriting, then readAll, and a failure at one stage fills the failure struct and ends the
 * chain. The read-only route shares connect, check and readAll but skips prepareWriting, so its
 * object has no prepared statements. Writing works on those statements through step, which records
 * the last error. The destructor releases whatever part of this was set up.
 */
#include "platform/prefs/pref_database.h"

#include <sqlite3.h>

#include <cctype>
#include <limits>

#include "platform/core/log.h"
#include "platform/core/regular_file.h"

namespace gs {
namespace {

namespace fs = std::filesystem;

// The low byte of an extended result code is its primary code, so the mask lets one case cover a
// whole family: SQLITE_BUSY_SNAPSHOT is 517, and 517 & 0xff is 5, SQLITE_BUSY. Codes not listed,
// such as a full disk or a file that cannot be opened, count as Unwritable.
PrefProblem problemOf(int code) {
    switch (code & 0xff) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT: return PrefProblem::Damaged;
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return PrefProblem::Locked;
        default: return PrefProblem::Unwritable;
    }
}

// The words are fitted to the warning in readAll, as in: "volume" holds text where a number
// belongs.
const char* storageClassName(int type) {
    switch (type) {
        case SQLITE_INTEGER: return "a number";
        case SQLITE_FLOAT: return "a fraction";
        case SQLITE_TEXT: return "text";
        case SQLITE_BLOB: return "binary data";
        default: return "nothing";
    }
}

// The value in columns 1 (kind) and 2 (value) of a `listAll` row, or nullopt
// with `problem` saying what the row holds instead.
std::optional<PrefValue> rowValue(sqlite3_stmt* row, std::string& problem) {
    // The type is asked for before the value is read, because sqlite3_column_int64 turns
    // non-numeric text into 0, which would pass for PrefKind::Int.
    const bool kindIsNumber = sqlite3_column_type(row, 1) == SQLITE_INTEGER;
    const sqlite3_int64 kind = sqlite3_column_int64(row, 1);
    const int stored = sqlite3_column_type(row, 2);
    if (kindIsNumber && kind == static_cast<int>(PrefKind::Int)) {
        if (stored != SQLITE_INTEGER) {
            problem = std::string(storageClassName(stored)) + " where a number belongs";
            return std::nullopt;
        }
        const sqlite3_int64 number = sqlite3_column_int64(row, 2);
        // SQLite integers have 64 bits. 2147483647 passes here, while 2147483648 is refused
        // instead of wrapping to a negative number in the cast below.
        if (number < std::numeric_limits<int32_t>::min() || number > std::numeric_limits<int32_t>::max()) {
            problem = fmt::format("a number beyond 32 bits ({})", number);
            return std::nullopt;
        }
        return static_cast<int32_t>(number);
    }
    if (kindIsNumber && kind == static_cast<int>(PrefKind::Text)) {
        if (stored != SQLITE_TEXT) {
            problem = std::string(storageClassName(stored)) + " where text belongs";
            return std::nullopt;
        }
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 2));
        // The byte count is asked for after sqlite3_column_text, so it measures the UTF-8 form
        // just fetched; using it keeps text with embedded zero bytes whole.
        return std::string(text, static_cast<size_t>(sqlite3_column_bytes(row, 2)));
    }
    problem = "a value of unknown kind";
    return std::nullopt;
}

// A file name as an SQLite URI path: everything but unreserved characters escaped.
std::string uriPath(const fs::path& file) {
    std::string result;
    // Taken as unsigned char because std::isalnum is undefined for negative values, and so that
    // each byte of a UTF-8 name gives exactly two hex digits.
    for (const unsigned char c : fs::absolute(file).string()) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
            result += static_cast<char>(c);
        } else {
            // A space becomes %20 and a question mark %3F; left bare, the question mark would end
            // the path and start the URI's parameters.
            result += fmt::format("%{:02X}", c);
        }
    }
    return result;
}

}  // namespace

std::unique_ptr<PrefDatabase> PrefDatabase::open(const fs::path& file, PrefValues* values, PrefOpenFailure& failure,
                                                 Log& log) {
    if (std::string why = notARegularFile(file); !why.empty()) {
        failure = {PrefProblem::NotAFile, std::move(why)};
        return nullptr;
    }
    // From here on each early return destroys the object, which closes the connection and
    // finalizes the statements prepared so far.
    std::unique_ptr<PrefDatabase> database(new PrefDatabase(file.string()));
    if (!database->connect(file.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, failure)) return nullptr;
    // SQLite quietly opens a write-protected file for reading only. Any
    // statement would then make WAL companions as read-only as the file, which
    // would keep it read-only after its permission comes back.
    if (sqlite3_db_readonly(database->connection_, "main") == 1) {
        failure = {PrefProblem::Unwritable, "the file is read-only"};
        return nullptr;
    }
    bool empty = false;
    if (!database->check(failure, empty)) return nullptr;
    if (!database->prepareWriting(empty, failure)) return nullptr;
    // An empty file is skipped because prepareWriting has only just created its table, so there
    // are no rows to read.
    if (values && !empty && !database->readAll(*values, failure, log)) return nullptr;
    return database;
}

std::optional<PrefValues> PrefDatabase::readUnchanging(const fs::path& file, PrefOpenFailure& failure, Log& log) {
    if (std::string why = notARegularFile(file); !why.empty()) {
        failure = {PrefProblem::NotAFile, std::move(why)};
        return std::nullopt;
    }
    PrefDatabase database(file.string());
    bool empty = false;
    PrefValues values;
    // The order matters: check sets `empty` before it is tested, and an empty file has no prefs
    // table, so readAll would fail on it. Such a file yields an empty set of values, not a
    // failure.
    if (!database.connect("file:" + uriPath(file) + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, failure) ||
        !database.check(failure, empty) || (!empty && !database.readAll(values, failure, log))) {
        return std::nullopt;
    }
    return values;
}

PrefDatabase::~PrefDatabase() {
    // Statements go before the connection, since sqlite3_close refuses to close while one is still
    // open. Members that were never set are null, which both calls accept.
    for (sqlite3_stmt* statement : {begin_, commit_, rollback_, upsert_, removeAll_}) sqlite3_finalize(statement);
    sqlite3_close(connection_);
}

bool PrefDatabase::connect(const std::string& location, int flags, PrefOpenFailure& failure) {
    const int code = sqlite3_open_v2(location.c_str(), &connection_, flags, nullptr);
    if (code != SQLITE_OK) {
        // A failed open usually still yields a handle that holds the message and must be closed,
        // which the destructor does. The handle is null only when SQLite could not allocate it, so
        // the text then comes from the code alone.
        failure = {problemOf(code), connection_ ? sqlite3_errmsg(connection_) : sqlite3_errstr(code)};
        return false;
    }
    sqlite3_extended_result_codes(connection_, 1);
    sqlite3_busy_timeout(connection_, kPrefLockWaitMs);
    return true;
}

// The file is damaged when SQLite says so; it is ours when it holds our table
// and nothing else (or nothing at all: a new file).
bool PrefDatabase::check(PrefOpenFailure& failure, bool& empty) {
    std::string integrity;
    if (!firstText("PRAGMA integrity_check", integrity, failure)) return false;
    if (integrity != "ok") {
        failure = {PrefProblem::Damaged, "integrity check failed: " + integrity};
        return false;
    }
    sqlite3_stmt* statement = nullptr;
    // An underscore is a wildcard in LIKE, so it is escaped to match literally: only SQLite's own
    // sqlite_ objects are left out, and a table called "sqliteX" still counts as foreign.
    int code = sqlite3_prepare_v2(
        connection_, "SELECT type, name, sql FROM sqlite_schema WHERE name NOT LIKE 'sqlite!_%' ESCAPE '!'", -1,
        &statement, nullptr);
    int objects = 0;
    std::string foreign;
    // A failed prepare skips the loop with its error code kept, and a finished listing leaves
    // SQLITE_DONE, so one test afterwards covers both.
    while (code == SQLITE_OK || code == SQLITE_ROW) {
        if ((code = sqlite3_step(statement)) != SQLITE_ROW) break;
        ++objects;
        auto column = [&](int i) {
            const unsigned char* text = sqlite3_column_text(statement, i);
            return std::string(text ? reinterpret_cast<const char*>(text) : "");
        };
        const std::string type = column(0), name = column(1);
        // The stored statement is compared as text, so even a change of spacing in prefsql::schema
        // would make existing files count as foreign.
        if (type == "table" && name == "prefs" && column(2) == prefsql::schema) continue;
        if (foreign.empty()) {
            foreign = type == "table" && name == "prefs" ? "its prefs table has other columns"
                                                          : "it holds the " + type + " \"" + name + "\"";
        }
    }
    // The message is taken before the finalize, since sqlite3_errmsg describes the connection's
    // latest call.
    if (code != SQLITE_DONE) fail(failure, code);
    sqlite3_finalize(statement);
    if (code != SQLITE_DONE) return false;
    if (!foreign.empty()) {
        failure = {PrefProblem::Foreign, "not a preference file: " + foreign};
        return false;
    }
    empty = objects == 0;
    return true;
}

bool PrefDatabase::readAll(PrefValues& values, PrefOpenFailure& failure, Log& log) const {
    sqlite3_stmt* row = nullptr;
    int code = sqlite3_prepare_v2(connection_, prefsql::listAll, -1, &row, nullptr);
    while (code == SQLITE_OK || code == SQLITE_ROW) {
        if ((code = sqlite3_step(row)) != SQLITE_ROW) break;
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
        const std::string name(key, static_cast<size_t>(sqlite3_column_bytes(row, 0)));
        std::string problem;
        if (std::optional<PrefValue> value = rowValue(row, problem)) {
            values.emplace(name, std::move(*value));
        } else {
            // A bad row is only reported and the loop goes on, so one unusable value does not cost
            // the others.
            log.warning("PREFS: {}: \"{}\" holds {}; it reads as its default", file_, name, problem);
        }
    }
    if (code != SQLITE_DONE) fail(failure, code);
    sqlite3_finalize(row);
    return code == SQLITE_DONE;
}

bool PrefDatabase::prepareWriting(bool empty, PrefOpenFailure& failure) {
    if (!run(prefsql::settings, failure) || !firstText(prefsql::journalMode, journalMode_, failure) ||
        (empty && !run(prefsql::schema, failure))) {
        return false;
    }
    const std::pair<sqlite3_stmt**, const char*> statements[] = {
        {&begin_, "BEGIN IMMEDIATE"}, {&commit_, "COMMIT"},         {&rollback_, "ROLLBACK"},
        {&upsert_, prefsql::upsert},  {&removeAll_, prefsql::removeAll},
    };
    for (const auto& [statement, sql] : statements) {
        const int code = sqlite3_prepare_v3(connection_, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr);
        if (code != SQLITE_OK) {
            fail(failure, code);
            return false;
        }
    }
    return true;
}

// Each step runs only while `ok` holds, and the assignments inside the conditions are what carry a
// failure forward. Erasing and writing two keys calls `afterEachStep` four times: after the erase,
// after each key and after the commit.
bool PrefDatabase::write(bool eraseAll, const PrefValues& changes, const std::function<void()>& afterEachStep) {
    const auto stepDone = [&] {
        if (afterEachStep) afterEachStep();
    };
    // BEGIN IMMEDIATE takes the write lock at once, so another writer's lock is met here, before
    // any row has changed.
    bool ok = step(begin_);
    if (ok && eraseAll && (ok = step(removeAll_))) stepDone();
    for (auto change = changes.begin(); ok && change != changes.end(); ++change) {
        if ((ok = upsert(change->first, change->second))) stepDone();
    }
    if (ok && (ok = step(commit_))) stepDone();
    // SQLite ends the transaction itself after some failures (a full disk).
    if (!ok && !sqlite3_get_autocommit(connection_)) {
        // Rolled back without step(), which could overwrite lastError_ and hide why the write
        // failed. If BEGIN itself failed, autocommit is still on and this is skipped.
        sqlite3_step(rollback_);
        sqlite3_reset(rollback_);
    }
    return ok;
}

bool PrefDatabase::upsert(const std::string& key, const PrefValue& value) {
    // SQLITE_STATIC means SQLite keeps the pointer and makes no copy, so key and value must stay
    // alive and unchanged until the statement has run.
    sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (const int32_t* number = std::get_if<int32_t>(&value)) {
        sqlite3_bind_int(upsert_, 2, static_cast<int>(PrefKind::Int));
        sqlite3_bind_int(upsert_, 3, *number);
    } else {
        const std::string& text = std::get<std::string>(value);
        sqlite3_bind_int(upsert_, 2, static_cast<int>(PrefKind::Text));
        sqlite3_bind_text(upsert_, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    }
    const bool ok = step(upsert_);
    // A reset keeps the bindings, so they are cleared here to leave no pointers into the caller's
    // strings.
    sqlite3_clear_bindings(upsert_);
    return ok;
}

// Only for statements that return no rows, as SQLITE_ROW would count as failure. The error fields
// are set on failure and not cleared on success, so they mean something only after a failed write.
bool PrefDatabase::step(sqlite3_stmt* statement) {
    const int code = sqlite3_step(statement);
    if (code != SQLITE_DONE) {
        lastError_ = sqlite3_errmsg(connection_);
        lastErrorWasLock_ = problemOf(code) == PrefProblem::Locked;
    }
    // Reset after failure too, so the statement can run again; the message was copied first.
    sqlite3_reset(statement);
    return code == SQLITE_DONE;
}

// Replaces the wait set in connect for everything run later on this connection. Zero or less means
// no waiting at all.
void PrefDatabase::waitForLocks(int milliseconds) { sqlite3_busy_timeout(connection_, milliseconds); }

// Runs `sql` and returns the first column of its first row ("" when none).
bool PrefDatabase::firstText(const char* sql, std::string& result, PrefOpenFailure& failure) const {
    sqlite3_stmt* statement = nullptr;
    int code = sqlite3_prepare_v2(connection_, sql, -1, &statement, nullptr);
    // One step is enough: further rows, such as more integrity_check findings, are dropped by the
    // finalize. On failure `result` keeps its old value.
    if (code == SQLITE_OK) code = sqlite3_step(statement);
    if (code == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(statement, 0);
        result = text ? reinterpret_cast<const char*>(text) : "";
    } else if (code == SQLITE_DONE) {
        result.clear();
    } else {
        fail(failure, code);
    }
    sqlite3_finalize(statement);
    return code == SQLITE_ROW || code == SQLITE_DONE;
}

bool PrefDatabase::run(const char* sql, PrefOpenFailure& failure) const {
    const int code = sqlite3_exec(connection_, sql, nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) fail(failure, code);
    return code == SQLITE_OK;
}

// Call it right after the failing SQLite call, before another one on the connection can replace
// the message.
void PrefDatabase::fail(PrefOpenFailure& failure, int code) const {
    failure = {problemOf(code), sqlite3_errmsg(connection_)};
}

}  // namespace gs
