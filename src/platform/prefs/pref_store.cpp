#include "platform/prefs/pref_store.h"

#include <sqlite3.h>

#include <cstdlib>
#include <new>

#include "platform/core/log.h"
#include "platform/prefs/pref_database.h"

namespace gs {
namespace {

PrefValue columnValue(sqlite3_stmt* statement, int kindColumn) {
    if (sqlite3_column_int(statement, kindColumn) == static_cast<int>(PrefKind::Int)) {
        return static_cast<int32_t>(sqlite3_column_int(statement, kindColumn + 1));
    }
    const unsigned char* text = sqlite3_column_text(statement, kindColumn + 1);
    return std::string(text ? reinterpret_cast<const char*>(text) : "");
}

void bindKey(sqlite3_stmt* statement, const std::string& key) {
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
}

std::filesystem::path homeFolder() {
    const char* home = std::getenv("HOME");
    if (home && *home) return home;
    std::error_code ignored;
    return std::filesystem::current_path(ignored);
}

PrefStore* currentStore = nullptr;

}  // namespace

PrefStore::PrefStore(std::unique_ptr<PrefDatabase> database, std::filesystem::path file)
    : database_(std::move(database)), file_(std::move(file)) {}

PrefStore::~PrefStore() = default;

std::unique_ptr<PrefStore> PrefStore::inMemory() {
    PrefOpenFailure failure;
    auto database = PrefDatabase::open(":memory:", failure);
    if (!database) throw std::bad_alloc();  // a memory database fails only when memory is gone
    return std::unique_ptr<PrefStore>(new PrefStore(std::move(database), {}));
}

std::filesystem::path PrefStore::defaultLocation() {
    // XDG asks to ignore a relative or empty value.
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    std::filesystem::path base = dataHome ? std::filesystem::path(dataHome) : std::filesystem::path();
    if (!base.is_absolute()) base = homeFolder() / ".local" / "share";
    return base / "gapshot" / "prefs.db";
}

std::optional<PrefValue> PrefStore::read(const std::string& key) const {
    StatementUse use(database_->select());
    bindKey(use.get(), key);
    const int code = sqlite3_step(use.get());
    if (code == SQLITE_ROW) return columnValue(use.get(), 0);
    if (code != SQLITE_DONE) reportFailure("cannot read key '" + key + "'");
    return std::nullopt;
}

int32_t PrefStore::getInt(const std::string& key, int32_t defaultValue) const {
    const std::optional<PrefValue> value = read(key);
    const int32_t* number = value ? std::get_if<int32_t>(&*value) : nullptr;
    return number ? *number : defaultValue;
}

std::string PrefStore::getString(const std::string& key, const std::string& defaultValue) const {
    std::optional<PrefValue> value = read(key);
    std::string* text = value ? std::get_if<std::string>(&*value) : nullptr;
    return text ? std::move(*text) : defaultValue;
}

bool PrefStore::hasKey(const std::string& key) const { return read(key).has_value(); }

void PrefStore::setInt(const std::string& key, int32_t value) { store(key, value); }

void PrefStore::setString(const std::string& key, const std::string& value) { store(key, value); }

void PrefStore::store(const std::string& key, const PrefValue& value) {
    StatementUse use(database_->upsert());
    sqlite3_stmt* statement = use.get();
    bindKey(statement, key);
    if (const int32_t* number = std::get_if<int32_t>(&value)) {
        sqlite3_bind_int(statement, 2, static_cast<int>(PrefKind::Int));
        sqlite3_bind_int(statement, 3, *number);
    } else {
        const std::string& text = std::get<std::string>(value);
        sqlite3_bind_int(statement, 2, static_cast<int>(PrefKind::Text));
        sqlite3_bind_text(statement, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    }
    if (sqlite3_step(statement) != SQLITE_DONE) reportFailure("cannot write key '" + key + "'");
}

void PrefStore::deleteAll() {
    StatementUse use(database_->removeAll());
    if (sqlite3_step(use.get()) != SQLITE_DONE) reportFailure("cannot erase all keys");
}

std::vector<std::pair<std::string, PrefValue>> PrefStore::all() const {
    std::vector<std::pair<std::string, PrefValue>> entries;
    StatementUse use(database_->listAll());
    int code;
    while ((code = sqlite3_step(use.get())) == SQLITE_ROW) {
        const unsigned char* key = sqlite3_column_text(use.get(), 0);
        entries.emplace_back(reinterpret_cast<const char*>(key), columnValue(use.get(), 1));
    }
    if (code != SQLITE_DONE) reportFailure("cannot list the keys");
    return entries;
}

void PrefStore::reportFailure(const std::string& what) const {
    const std::string where = file_.empty() ? std::string("the in-memory store") : file_.string();
    std::string message = "PREFS: " + what + " in " + where + ": " + database_->lastError();
    if (message == lastFailure_) return;
    log::error(message);
    lastFailure_ = std::move(message);
}

PrefStore& prefs() {
    if (currentStore) return *currentStore;
    static const std::unique_ptr<PrefStore> standIn = PrefStore::inMemory();
    return *standIn;
}

void setCurrentPrefs(PrefStore* store) { currentStore = store; }

}  // namespace gs
