#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "platform/core/recent_window.h"

namespace spdlog {
class logger;
}

namespace gs {

// The diagnostic log of one engine. Engine lines start with their subsystem
// ("PREFS: ..."). The most recent lines are kept as written, for --inspect and
// tests (all of a run of ordinary length; a long run keeps its last
// kKeptLines and counts the ones that went); every line also goes to stderr
// when asked and to a file once one is set, one output line for each of its
// lines that is not blank, and those of a line without a subsystem of its own
// start with the writer's (a component's type: "AdsManager: Banner loaded").
// Download workers may log too, so every access is locked.
class Log {
public:
    enum class Level { Info, Warning, Error };
    struct Line {
        Level level;
        std::string text;
        std::string writer;  // who wrote it, for the output; empty for the engine's own lines
    };

    static constexpr size_t kKeptLines = 10000;

    explicit Log(bool toStderr = false, size_t keptLines = kKeptLines);
    ~Log();
    Log(const Log&) = delete;
    Log& operator=(const Log&) = delete;

    // Starts the output afresh: stderr or nothing, and no file. Kept lines stay.
    void restart(bool toStderr);
    // Also writes to `file` (truncated first): the lines kept so far, so that those
    // logged before the store was found reach it too, then every later line. The
    // engine puts it beside the preference store. A file that cannot be opened
    // (a symbolic link, a folder, ...) is logged and skipped.
    void setFile(const std::filesystem::path& file);

    void write(Level level, std::string_view text, std::string_view writer = {});
    void info(std::string_view text) { write(Level::Info, text); }
    void warning(std::string_view text) { write(Level::Warning, text); }
    void error(std::string_view text) { write(Level::Error, text); }

    template <class... A>
        requires(sizeof...(A) > 0)
    void info(fmt::format_string<A...> format, A&&... args) {
        write(Level::Info, fmt::format(format, std::forward<A>(args)...));
    }
    template <class... A>
        requires(sizeof...(A) > 0)
    void warning(fmt::format_string<A...> format, A&&... args) {
        write(Level::Warning, fmt::format(format, std::forward<A>(args)...));
    }
    template <class... A>
        requires(sizeof...(A) > 0)
    void error(fmt::format_string<A...> format, A&&... args) {
        write(Level::Error, fmt::format(format, std::forward<A>(args)...));
    }

    // The lines kept so far, copied under the lock, and how many earlier ones
    // were let go to keep the window bounded.
    std::vector<Line> lines() const;
    size_t droppedLines() const;
    void clearLines();
    // Whether a kept line of `level` holds `textPart`.
    bool contains(Level level, std::string_view textPart) const;

    static const char* levelName(Level level);  // "info", "warning", "error"

private:
    void output(const Line& line, const std::function<void(std::string_view)>& send) const;

    mutable std::mutex mutex_;
    std::unique_ptr<spdlog::logger> logger_;
    RecentWindow<Line> lines_;
};

// The log as one component writes to it: lines go to the world's log with the
// component's type as their writer.
class ComponentLog {
public:
    ComponentLog(Log& log, std::string writer) : log_(log), writer_(std::move(writer)) {}
    operator Log&() const { return log_; }

    void write(Log::Level level, std::string_view text) const { log_.write(level, text, writer_); }
    void info(std::string_view text) const { write(Log::Level::Info, text); }
    void warning(std::string_view text) const { write(Log::Level::Warning, text); }
    void error(std::string_view text) const { write(Log::Level::Error, text); }
    template <class... A>
        requires(sizeof...(A) > 0)
    void info(fmt::format_string<A...> format, A&&... args) const {
        write(Log::Level::Info, fmt::format(format, std::forward<A>(args)...));
    }
    template <class... A>
        requires(sizeof...(A) > 0)
    void warning(fmt::format_string<A...> format, A&&... args) const {
        write(Log::Level::Warning, fmt::format(format, std::forward<A>(args)...));
    }
    template <class... A>
        requires(sizeof...(A) > 0)
    void error(fmt::format_string<A...> format, A&&... args) const {
        write(Log::Level::Error, fmt::format(format, std::forward<A>(args)...));
    }

private:
    Log& log_;
    std::string writer_;
};

}  // namespace gs
