// Opening a preference file, and what happens when it is damaged or cannot be made.
#include <cstring>
#include <ctime>
#include <fstream>
#include <system_error>

#include "platform/core/log.h"
#include "platform/prefs/pref_database.h"
#include "platform/prefs/pref_store.h"

namespace gs {
namespace {

namespace fs = std::filesystem;

bool present(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(fs::symlink_status(path, ignored));
}

fs::path withSuffix(const fs::path& path, const std::string& suffix) {
    fs::path result = path;
    result += suffix;
    return result;
}

// A name beside `file` that is not taken yet: prefs.db.corrupt-20250101-120000[-2].
fs::path asideName(const fs::path& file) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    const fs::path base = withSuffix(file, std::string(".corrupt-") + stamp);
    fs::path candidate = base;
    for (int n = 2; present(candidate) || present(withSuffix(candidate, "-wal")); ++n) {
        candidate = withSuffix(base, "-" + std::to_string(n));
    }
    return candidate;
}

// Moves the file and its WAL companions to `aside`. A WAL left behind would be
// replayed into the fresh file, so every part must move.
bool moveAside(const fs::path& file, const fs::path& aside, std::string& reason) {
    for (const char* suffix : {"", "-wal", "-shm"}) {
        const fs::path from = withSuffix(file, suffix);
        if (!present(from)) continue;
        std::error_code error;
        fs::rename(from, withSuffix(aside, suffix), error);
        if (error) {
            reason = "cannot move " + from.string() + " aside: " + error.message();
            return false;
        }
    }
    return true;
}

// SQLite deletes the WAL companions of a file it cannot read, so a file that
// is plainly no database is set aside before SQLite sees it.
bool plainlyNotADatabase(const fs::path& file) {
    static constexpr char magic[] = "SQLite format 3";  // with its terminator: 16 bytes
    char header[sizeof magic] = {};
    std::ifstream in(file, std::ios::binary);
    in.read(header, sizeof header);
    return in.gcount() > 0 && std::memcmp(header, magic, sizeof magic) != 0;
}

std::unique_ptr<PrefStore> keepInMemory(const fs::path& file, const std::string& reason) {
    log::error("PREFS: cannot use {} ({}); preferences are kept in memory for this run", file.string(), reason);
    return PrefStore::inMemory();
}

}  // namespace

std::unique_ptr<PrefStore> PrefStore::openFile(const fs::path& file) {
    std::error_code folderError;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), folderError);
    if (folderError) return keepInMemory(file, "cannot create its folder: " + folderError.message());

    PrefOpenFailure failure;
    std::unique_ptr<PrefDatabase> database;
    if (plainlyNotADatabase(file)) {
        failure.reason = "not an SQLite database";
    } else {
        database = PrefDatabase::open(file.string(), failure);
    }
    if (!database) {
        // A busy file belongs to another running copy; a missing one means the folder refuses new files.
        const bool damaged = !failure.busy && present(file);
        if (!damaged) return keepInMemory(file, failure.reason);
        const fs::path aside = asideName(file);
        std::string moveFailure;
        if (!moveAside(file, aside, moveFailure)) return keepInMemory(file, failure.reason + "; " + moveFailure);
        PrefOpenFailure freshFailure;
        database = PrefDatabase::open(file.string(), freshFailure);
        if (!database) {
            return keepInMemory(file, "moved the damaged file to " + aside.string() + ", then " + freshFailure.reason);
        }
        log::error("PREFS: {} was damaged ({}); moved it to {} and started a fresh store", file.string(),
                   failure.reason, aside.string());
    }
    if (database->journalMode() != "wal") {
        log::warning("PREFS: {} runs in journal mode '{}' because WAL is unavailable", file.string(),
                     database->journalMode());
    }
    return std::unique_ptr<PrefStore>(new PrefStore(std::move(database), file));
}

}  // namespace gs
