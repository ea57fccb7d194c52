#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>

// The diagnostic log. Engine lines start with their subsystem ("PREFS: ...").
namespace gs::log {

enum class Level { Info, Warning, Error };

struct Line {
    Level level;
    std::string text;
};

// Starts afresh: lines go to stderr unless `toStderr` is false, and to no file
// until setFile. Lines already kept in memory stay. May be called repeatedly.
void init(bool toStderr);
// Also writes to `file` (truncated first): the lines kept so far, so that those
// logged before the store was found reach it too, then every later line. The
// engine puts it beside the preference store. A file that cannot be opened is
// logged and skipped.
void setFile(const std::filesystem::path& file);

void write(Level level, std::string_view text);
inline void info(std::string_view text) { write(Level::Info, text); }
inline void warning(std::string_view text) { write(Level::Warning, text); }
inline void error(std::string_view text) { write(Level::Error, text); }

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

// Every line of this run, for --inspect and tests. Read from the main thread.
const std::vector<Line>& lines();
void clearLines();
bool contains(Level level, std::string_view textPart);

const char* levelName(Level level);  // "info", "warning", "error"

}  // namespace gs::log
