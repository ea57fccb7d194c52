#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace gs {

class PrefDatabase;

using PrefValue = std::variant<int32_t, std::string>;

// The persistent key-value store: 32-bit integers and strings under text keys.
// Every write is committed before it returns. Failures are logged, never thrown.
class PrefStore {
public:
    // Never fails: a damaged file is moved aside and a fresh one made; if no
    // file can be made at all, the store lives in memory for this run.
    static std::unique_ptr<PrefStore> openFile(const std::filesystem::path& file);
    static std::unique_ptr<PrefStore> inMemory();
    // $XDG_DATA_HOME/gapshot/prefs.db, else ~/.local/share/gapshot/prefs.db.
    static std::filesystem::path defaultLocation();
    ~PrefStore();
    PrefStore(const PrefStore&) = delete;
    PrefStore& operator=(const PrefStore&) = delete;

    // A missing key, or one holding the other kind of value, reads as the default.
    int32_t getInt(const std::string& key, int32_t defaultValue = 0) const;
    std::string getString(const std::string& key, const std::string& defaultValue = "") const;
    bool hasKey(const std::string& key) const;
    // A write replaces whatever the key held, of either kind.
    void setInt(const std::string& key, int32_t value);
    void setString(const std::string& key, const std::string& value);
    void deleteAll();
    std::vector<std::pair<std::string, PrefValue>> all() const;  // sorted by key

    const std::filesystem::path& file() const { return file_; }  // empty in memory

private:
    PrefStore(std::unique_ptr<PrefDatabase> database, std::filesystem::path file);
    std::optional<PrefValue> read(const std::string& key) const;
    void store(const std::string& key, const PrefValue& value);
    void reportFailure(const std::string& what) const;

    std::unique_ptr<PrefDatabase> database_;
    std::filesystem::path file_;
    mutable std::string lastFailure_;  // repeats of the same failure are logged once
};

// The game's current store, installed by the engine (or a test). Until one is
// installed, a temporary in-memory store stands in.
PrefStore& prefs();
void setCurrentPrefs(PrefStore* store);

}  // namespace gs
