/*
 * Keeps preferences in a map in memory and carries every change over to a database file. Reads
 * look only at the map; a write changes the map, notes the same key among the unsaved changes and
 * calls save(), which hands those to the database and clears them on success. A failed save leaves
 * them in place, so the next write, saveUnsaved() or the destructor tries again. An empty file
 * path makes a store of memory alone: nothing is noted as unsaved, so save() returns at once.
 */
#include "platform/prefs/pref_store.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <type_traits>

#include "platform/core/log.h"
#include "platform/core/persist_files.h"
#include "platform/prefs/pref_database.h"

namespace gs {
namespace {

std::filesystem::path homeFolder() {
    const char* home = std::getenv("HOME");
    // An unset and an empty HOME both fall through to the current folder, looked up without
    // throwing.
    if (home && *home) return home;
    std::error_code ignored;
    return std::filesystem::current_path(ignored);
}

}  // namespace

PrefStore::PrefStore(std::unique_ptr<PrefDatabase> database, std::filesystem::path file, PrefValues values, Log& log)
    : database_(std::move(database)), file_(std::move(file)), log_(log) {
    contents_.values = std::move(values);
}

PrefStore::~PrefStore() {
    // No frame waits for this one.
    if (database_) database_->waitForLocks(kPrefLockWaitAtCloseMs);
    save();
    // Clearing the store counts as one change of its own.
    const size_t lost = contents_.unsaved.size() + (contents_.eraseUnsaved ? 1 : 0);
    // Two keys written after a deleteAll() that never reached the file count as three.
    if (lost > 0)
        log_.error("PREFS: {} change{} could not be saved to {} ({}) and {} lost", lost, lost == 1 ? "" : "s", file_.string(),
                   lastFailure_, lost == 1 ? "is" : "are");
}

std::unique_ptr<PrefStore> PrefStore::inMemory(Log& log) {
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<PrefStore>(new PrefStore(nullptr, {}, {}, log));
}

std::filesystem::path PrefStore::defaultLocation() {
    // XDG asks to ignore a relative or empty value.
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    std::filesystem::path base = dataHome ? std::filesystem::path(dataHome) : std::filesystem::path();
    // An empty path is not absolute either, so an unset variable takes this fallback too.
    if (!base.is_absolute()) base = homeFolder() / ".local" / "share";
    return base / "gapshot" / "prefs.db";
}

// The pointer leads into the map and holds only until that entry is replaced or removed; both
// getters copy the value at once.
template <class T> const T* PrefStore::find(const std::string& key) const {
    const auto entry = contents_.values.find(key);
    if (entry == contents_.values.end()) return nullptr;
    if (const T* value = std::get_if<T>(&entry->second)) return value;
    if (wrongKindWarned_.insert(key).second) {
        constexpr bool wantsNumber = std::is_same_v<T, int32_t>;
        log_.warning("PREFS: \"{}\" holds {} where {} belongs; it reads as its default", key,
                     wantsNumber ? "text" : "a number", wantsNumber ? "a number" : "text");
    }
    return nullptr;
}

int32_t PrefStore::getInt(const std::string& key, int32_t defaultValue) const {
    const int32_t* number = find<int32_t>(key);
    return number ? *number : defaultValue;
}

std::string PrefStore::getString(const std::string& key, const std::string& defaultValue) const {
    const std::string* text = find<std::string>(key);
    return text ? *text : defaultValue;
}

bool PrefStore::hasKey(const std::string& key) const { return contents_.values.count(key) != 0; }

void PrefStore::setInt(const std::string& key, int32_t value) { store(key, value); }

void PrefStore::setString(const std::string& key, const std::string& value) { store(key, value); }

// Text under the key also counts as 0, and the sum then replaces it.
int32_t PrefStore::addInt(const std::string& key, int64_t amount) {
    constexpr int64_t lowest = std::numeric_limits<int32_t>::min();
    constexpr int64_t highest = std::numeric_limits<int32_t>::max();
    // Any amount beyond twice the range saturates anyway; bounding it keeps the sum from overflowing.
    const int64_t sum = getInt(key) + std::clamp(amount, 2 * lowest, 2 * highest);
    // With 2147483647 stored and 5 added, the 64-bit sum 2147483652 is cut back to 2147483647
    // before the narrowing cast.
    const auto bounded = static_cast<int32_t>(std::clamp(sum, lowest, highest));
    setInt(key, bounded);
    return bounded;
}

void PrefStore::deleteAll() {
    contents_.values.clear();
    if (!file_.empty()) {
        // Older unsaved writes would be erased anyway; later ones gather here and go to the
        // database in the same call as the erase.
        contents_.unsaved.clear();
        contents_.eraseUnsaved = true;
    }
    save();
}

std::vector<std::pair<std::string, PrefValue>> PrefStore::all() const {
    return {contents_.values.begin(), contents_.values.end()};
}

void PrefStore::store(const std::string& key, PrefValue value) {
    // This copy must come before the next line, which moves the value away.
    if (!file_.empty()) contents_.unsaved[key] = value;
    contents_.values[key] = std::move(value);
    save();
}

void PrefStore::transaction(const std::function<void()>& writes) {
    // The snapshot holds the unsaved changes and the erase flag too, so undoing keeps what was
    // already waiting before the transaction.
    Contents before = contents_;
    ++transactionDepth_;
    try {
        writes();
    } catch (...) {
        --transactionDepth_;
        contents_ = std::move(before);
        throw;
    }
    --transactionDepth_;
    // After an inner transaction the depth is still above 0, so this does nothing and the
    // outermost one saves for all.
    save();
}

bool PrefStore::saveUnsaved() {
    save();
    // Inside a transaction save() writes nothing, so this is false there while a change is
    // waiting.
    return contents_.unsaved.empty() && !contents_.eraseUnsaved;
}

void PrefStore::save() {
    if (transactionDepth_ > 0 || (contents_.unsaved.empty() && !contents_.eraseUnsaved)) return;
    if (!database_ && !connect()) return;
    if (database_->write(contents_.eraseUnsaved, contents_.unsaved, writeHook_)) {
        contents_.unsaved.clear();
        contents_.eraseUnsaved = false;
        persistFileChanges();
        // Brings back the normal wait, which an earlier lock may have cut to 0.
        database_->waitForLocks(kPrefLockWaitMs);
        if (!lastFailure_.empty()) log_.info("PREFS: saved the changes kept in memory to {}", file_.string());
        // With the reason forgotten, the same failure is logged again if it returns later.
        lastFailure_.clear();
        return;
    }
    // A lock that outlasted one wait is not waited for again until a save goes through.
    database_->waitForLocks(database_->lastErrorWasLock() ? 0 : kPrefLockWaitMs);
    reportFailure(database_->lastError());
}

// Opens the file for writing when the store could only read it (or it did not
// exist) at start. Its keys are in memory already.
bool PrefStore::connect() {
    PrefOpenFailure failure;
    database_ = PrefDatabase::open(file_, nullptr, failure, log_);
    if (!database_) reportFailure(failure.reason);
    return database_ != nullptr;
}

void PrefStore::reportFailure(const std::string& reason) {
    if (reason == lastFailure_) return;
    log_.error("PREFS: cannot save to {} ({}); the changes are kept in memory and saved with the next write",
               file_.string(), reason);
    lastFailure_ = reason;
}

}  // namespace gs
