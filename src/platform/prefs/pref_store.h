#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/prefs/pref_value.h"

namespace gs {

class Log;
class PrefDatabase;

// The persistent key-value store: 32-bit integers and strings under text keys.
// Every key is read into memory when the file opens, so reads never touch the
// disk. Each write (or transaction) is committed before it returns; a write the
// file refuses (a full disk, another program's lock, a read-only file) is kept
// in memory, logged once, and saved with the next write. Failures are logged,
// never thrown, to the engine's log. Components reach the engine's store as prefs().
class PrefStore {
public:
    // Never fails. A file SQLite reports as damaged is moved aside and a fresh
    // one made. A file that cannot be written is read and used from memory. A
    // path that is not a regular file, a file another program has locked and a
    // foreign SQLite file are left as they are, and the store lives in memory.
    static std::unique_ptr<PrefStore> openFile(const std::filesystem::path& file, Log& log);
    static std::unique_ptr<PrefStore> inMemory(Log& log);
    // $XDG_DATA_HOME/gapshot/prefs.db, else ~/.local/share/gapshot/prefs.db.
    static std::filesystem::path defaultLocation();
    ~PrefStore();  // a last attempt to save what is still unsaved
    PrefStore(const PrefStore&) = delete;
    PrefStore& operator=(const PrefStore&) = delete;

    // A missing key reads as the default; one holding the other kind of value
    // too, with a warning the first time.
    int32_t getInt(const std::string& key, int32_t defaultValue = 0) const;
    std::string getString(const std::string& key, const std::string& defaultValue = "") const;
    bool hasKey(const std::string& key) const;
    // A write replaces whatever the key held, of either kind.
    void setInt(const std::string& key, int32_t value);
    void setString(const std::string& key, const std::string& value);
    // Adds `amount` to the integer under `key` (missing counts as 0); the sum
    // stays at the 32-bit limit it would pass. Returns the stored sum.
    int32_t addInt(const std::string& key, int64_t amount);
    void deleteAll();
    std::vector<std::pair<std::string, PrefValue>> all() const;  // sorted by key

    // Runs `writes` and saves everything it wrote in one commit, so a kill
    // leaves all of it or none. Reads inside see the new values; a transaction
    // inside another joins it. If `writes` throws, its writes are undone.
    void transaction(const std::function<void()>& writes);
    // Tries again to save what earlier writes could not; true when nothing is left.
    bool saveUnsaved();

    // The file read and saved to; empty when everything stays in memory.
    const std::filesystem::path& file() const { return file_; }
    // Called after each key is written to the file and after each commit, so
    // tests can stop the process at exact points.
    void setWriteHook(std::function<void()> hook) { writeHook_ = std::move(hook); }

private:
    struct Contents {
        PrefValues values;
        PrefValues unsaved;         // written here, not yet in the file
        bool eraseUnsaved = false;  // deleteAll not yet in the file
    };
    PrefStore(std::unique_ptr<PrefDatabase> database, std::filesystem::path file, PrefValues values, Log& log);
    static std::unique_ptr<PrefStore> setAside(const std::filesystem::path& file, const std::string& damage, Log& log);
    static std::unique_ptr<PrefStore> readWithoutWriting(const std::filesystem::path& file, const std::string& reason,
                                                         Log& log);
    template <class T> const T* find(const std::string& key) const;
    void store(const std::string& key, PrefValue value);
    void save();
    bool connect();
    void reportFailure(const std::string& reason);

    std::unique_ptr<PrefDatabase> database_;  // null until the file can be opened for writing
    std::filesystem::path file_;
    Log& log_;
    Contents contents_;
    int transactionDepth_ = 0;
    std::function<void()> writeHook_;
    std::string lastFailure_;                        // repeats of one failure are logged once
    mutable std::set<std::string> wrongKindWarned_;  // keys read as the other kind
};

}  // namespace gs
