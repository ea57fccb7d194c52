#include "platform/prefs/pref_database.h"

#include <sqlite3.h>

namespace gs {
namespace {

bool isBusy(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

// Runs `sql` and returns the first column of its first row ("" when none).
// Returns false and fills `failure` on error.
bool firstText(sqlite3* db, const char* sql, std::string& result, PrefOpenFailure& failure) {
    sqlite3_stmt* statement = nullptr;
    int code = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (code == SQLITE_OK) code = sqlite3_step(statement);
    if (code == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(statement, 0);
        result = text ? reinterpret_cast<const char*>(text) : "";
    } else if (code == SQLITE_DONE) {
        result.clear();
    } else {
        failure.reason = sqlite3_errmsg(db);
        failure.busy = isBusy(code);
    }
    sqlite3_finalize(statement);
    return code == SQLITE_ROW || code == SQLITE_DONE;
}

bool run(sqlite3* db, const char* sql, PrefOpenFailure& failure) {
    const int code = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    if (code == SQLITE_OK) return true;
    failure.reason = sqlite3_errmsg(db);
    failure.busy = isBusy(code);
    return false;
}

bool prepare(sqlite3* db, const char* sql, sqlite3_stmt*& statement, PrefOpenFailure& failure) {
    const int code = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
    if (code == SQLITE_OK) return true;
    failure.reason = sqlite3_errmsg(db);
    failure.busy = isBusy(code);
    return false;
}

}  // namespace

std::unique_ptr<PrefDatabase> PrefDatabase::open(const std::string& location, PrefOpenFailure& failure) {
    std::unique_ptr<PrefDatabase> database(new PrefDatabase());
    const int code =
        sqlite3_open_v2(location.c_str(), &database->connection_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    sqlite3* db = database->connection_;
    if (code != SQLITE_OK) {
        failure.reason = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
        return nullptr;
    }
    sqlite3_extended_result_codes(db, 1);
    // Nothing is written to the file before it has passed the checks, so a
    // damaged file is set aside exactly as it was found.
    std::string integrity;
    if (!run(db, prefsql::settings, failure) || !firstText(db, "PRAGMA integrity_check", integrity, failure)) {
        return nullptr;
    }
    if (integrity != "ok") {
        failure.reason = "integrity check failed: " + integrity;
        return nullptr;
    }
    if (sqlite3_db_readonly(db, "main") == 1) {
        failure.reason = "the file is read-only";
        return nullptr;
    }
    if (!run(db, prefsql::schema, failure) || !prepare(db, prefsql::select, database->select_, failure) ||
        !prepare(db, prefsql::upsert, database->upsert_, failure) ||
        !prepare(db, prefsql::removeAll, database->removeAll_, failure) ||
        !prepare(db, prefsql::listAll, database->listAll_, failure) ||
        !firstText(db, prefsql::journalMode, database->journalMode_, failure)) {
        return nullptr;
    }
    return database;
}

PrefDatabase::~PrefDatabase() {
    for (sqlite3_stmt* statement : {select_, upsert_, removeAll_, listAll_}) sqlite3_finalize(statement);
    sqlite3_close(connection_);
}

std::string PrefDatabase::lastError() const { return sqlite3_errmsg(connection_); }

StatementUse::~StatementUse() { sqlite3_reset(statement_); }

}  // namespace gs
