// Opening a preference file, and what happens when it is damaged, cannot be
// written, or is not ours to use.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <ctime>
#include <system_error>

#include "platform/core/log.h"
#include "platform/core/regular_file.h"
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
// is plainly no database is set aside before SQLite sees it. Opened without
// blocking, in case the path turned into a FIFO since it was looked at.
bool plainlyNotADatabase(const fs::path& file) {
    static constexpr char magic[] = "SQLite format 3";  // with its terminator: 16 bytes
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat info {};
    char header[sizeof magic] = {};
    ssize_t got = 0;
    if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) got = ::read(fd, header, sizeof header);
    ::close(fd);
    return got > 0 && std::memcmp(header, magic, sizeof magic) != 0;
}

std::unique_ptr<PrefStore> leaveAlone(const fs::path& file, const std::string& reason, Log& log) {
    log.error("PREFS: cannot use {} ({}); it is left as it is, and progress is kept in memory for this run",
               file.string(), reason);
    return PrefStore::inMemory(log);
}

}  // namespace

std::unique_ptr<PrefStore> PrefStore::openFile(const fs::path& file, Log& log) {
    if (const std::string why = notARegularFile(file); !why.empty()) return leaveAlone(file, why, log);
    std::error_code folderError;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), folderError);
    if (folderError) return leaveAlone(file, "cannot create its folder: " + folderError.message(), log);

    PrefOpenFailure failure;
    PrefValues values;
    std::unique_ptr<PrefDatabase> database;
    if (plainlyNotADatabase(file)) {
        failure = {PrefProblem::Damaged, "not an SQLite database"};
    } else {
        database = PrefDatabase::open(file, &values, failure, log);
    }
    if (database) {
        if (database->journalMode() != "wal") {
            log.warning("PREFS: {} runs in journal mode '{}' because WAL is unavailable", file.string(),
                         database->journalMode());
        }
        return std::unique_ptr<PrefStore>(new PrefStore(std::move(database), file, std::move(values), log));
    }
    switch (failure.problem) {
        case PrefProblem::Damaged: return setAside(file, failure.reason, log);
        case PrefProblem::Unwritable: return readWithoutWriting(file, failure.reason, log);
        default: return leaveAlone(file, failure.reason, log);
    }
}

std::unique_ptr<PrefStore> PrefStore::setAside(const fs::path& file, const std::string& damage, Log& log) {
    const fs::path aside = asideName(file);
    std::string moveFailure;
    if (!moveAside(file, aside, moveFailure)) return leaveAlone(file, damage + "; " + moveFailure, log);
    PrefOpenFailure failure;
    PrefValues none;
    std::unique_ptr<PrefDatabase> database = PrefDatabase::open(file, &none, failure, log);
    if (!database) return leaveAlone(file, "moved the damaged file to " + aside.string() + ", then " + failure.reason, log);
    log.error("PREFS: {} was damaged ({}); moved it to {} and started a fresh store", file.string(), damage,
               aside.string());
    return std::unique_ptr<PrefStore>(new PrefStore(std::move(database), file, {}, log));
}

// A file that cannot be written now (read-only, a full disk) is read as it is;
// changes stay in memory and go to the file once it can be opened for writing.
// A file that does not exist can be made later just the same.
std::unique_ptr<PrefStore> PrefStore::readWithoutWriting(const fs::path& file, const std::string& reason, Log& log) {
    PrefValues values;
    if (present(file)) {
        PrefOpenFailure failure;
        std::optional<PrefValues> read = PrefDatabase::readUnchanging(file, failure, log);
        if (!read && failure.problem == PrefProblem::Damaged) return setAside(file, failure.reason, log);
        if (!read) return leaveAlone(file, reason + "; reading it without writing: " + failure.reason, log);
        values = std::move(*read);
    }
    log.error("PREFS: cannot write to {} ({}); progress is kept in memory and saved once the file can be written",
               file.string(), reason);
    std::unique_ptr<PrefStore> store(new PrefStore(nullptr, file, std::move(values), log));
    store->lastFailure_ = reason;  // logged just now
    return store;
}

}  // namespace gs
