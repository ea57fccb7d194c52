/*
 * Keeps a bounded window of log entries and sends them to the attached sinks. A write stores the
 * entry first, then output splits it into lines and adds the writer's name. Setting a file replays
 * the stored entries through the same output before the file joins the sinks. One mutex guards the
 * window and the logger; it is not recursive, so code that holds it must not call the public
 * logging methods.
 */
#include "platform/core/log.h"

#include <algorithm>
#include <cctype>

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include "platform/core/log_file.h"

namespace gs {

namespace {
spdlog::level::level_enum toSpdlog(Log::Level level) {
    switch (level) {
        case Log::Level::Info: return spdlog::level::info;
        case Log::Level::Warning: return spdlog::level::warn;
        case Log::Level::Error: return spdlog::level::err;
    }
    return spdlog::level::err;
}
// "PREFS: ..." or "AdsManager: ...": the line names its subsystem itself.
bool startsWithSubsystem(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && (std::isalnum(static_cast<unsigned char>(text[i])) || text[i] == '_')) ++i;
    // "two words: x" fails because the scan stops at the space, and "3D: x" because it begins with
    // a digit. On empty text i is 0, which ends the test before text[0] is read.
    return i > 0 && std::isalpha(static_cast<unsigned char>(text[0])) && text.substr(i, 2) == ": ";
}

// Empty text counts as blank. The cast matters because isspace is undefined for negative char
// values.
bool blank(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
}
}  // namespace

// The sinks need no locking of their own: every access goes through the mutex.
Log::Log(bool toStderr, size_t keptLines) : logger_(std::make_unique<spdlog::logger>("gapshot")), lines_(keptLines) {
    restart(toStderr);
}

// Defined here because the header only forward-declares spdlog::logger, and unique_ptr needs the
// complete type to delete it.
Log::~Log() = default;

void Log::restart(bool toStderr) {
    std::lock_guard lock(mutex_);
    // Without this a second restart would leave two stderr sinks, printing each line twice.
    logger_->sinks().clear();
    if (toStderr) {
        auto sink = std::make_shared<spdlog::sinks::stderr_sink_st>();
        sink->set_pattern("[%l] %v");
        logger_->sinks().push_back(std::move(sink));
    }
    logger_->set_level(spdlog::level::info);
    logger_->flush_on(spdlog::level::info);  // a crash must not eat the last lines
}

void Log::setFile(const std::filesystem::path& file) {
    std::string failure;
    {
        std::lock_guard lock(mutex_);
        if (auto sink = openLogFile(file, failure)) {
            sink->set_pattern("%Y-%m-%d %H:%M:%S.%e [%l] %v");
            for (const Line& line : lines_.entries())
                output(line, [&](std::string_view text) {
                    // Goes straight to the new sink, so stderr does not show the old lines again.
                    // The message is stamped when it is built, so replayed lines carry the time of
                    // the replay.
                    sink->log(spdlog::details::log_msg(logger_->name(), toSpdlog(line.level), text));
                });
            // Direct calls to the sink bypass the logger's flush_on, so the replay needs its own
            // flush.
            sink->flush();
            // Attached under the same lock as the replay, so a line from another thread is neither
            // missed nor written twice.
            logger_->sinks().push_back(std::move(sink));
        }
    }
    // Reported after the block because error() locks the mutex again through write.
    if (!failure.empty()) error("LOG: cannot write the log file {}: {}", file.string(), failure);
}

void Log::write(Level level, std::string_view text, std::string_view writer) {
    std::lock_guard lock(mutex_);
    lines_.push(Line{level, std::string(text), std::string(writer)});
    output(lines_.entries().back(), [&](std::string_view out) { logger_->log(toSpdlog(level), out); });
}

// Each line of the text that is not blank, without trailing white space, the
// first one after the writer's name unless it names its subsystem itself.
void Log::output(const Line& line, const std::function<void(std::string_view)>& send) const {
    const std::string_view text = line.text;
    const std::string prefix = line.writer.empty() || startsWithSubsystem(text) ? "" : line.writer + ": ";
    bool first = true;
    // "a\n\nb " with the prefix "W: " sends "W: a" and "b": start goes 0, 2, 3, then 6, past the
    // size of 5, which ends the loop.
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find('\n', start), text.size());
        std::string_view part = text.substr(start, end - start);
        while (!part.empty() && std::isspace(static_cast<unsigned char>(part.back()))) part.remove_suffix(1);
        if (!blank(part)) {
            send(first ? prefix + std::string(part) : std::string(part));
            // Cleared only once a line is sent, so leading blank lines do not use up the prefix.
            first = false;
        }
        start = end + 1;
    }
}

std::vector<Log::Line> Log::lines() const {
    std::lock_guard lock(mutex_);
    return {lines_.entries().begin(), lines_.entries().end()};
}

size_t Log::droppedLines() const {
    std::lock_guard lock(mutex_);
    return lines_.dropped();
}

void Log::clearLines() {
    std::lock_guard lock(mutex_);
    // Also resets the dropped count; the sinks stay attached.
    lines_.clear();
}

bool Log::contains(Level level, std::string_view textPart) const {
    std::lock_guard lock(mutex_);
    return std::any_of(lines_.entries().begin(), lines_.entries().end(), [&](const Line& line) {
        // The level must match exactly, and the writer's name is not searched. An empty textPart
        // matches any kept line of that level.
        return line.level == level && line.text.find(textPart) != std::string::npos;
    });
}

const char* Log::levelName(Level level) {
    switch (level) {
        case Level::Info: return "info";
        case Level::Warning: return "warning";
        case Level::Error: return "error";
    }
    return "error";
}

}  // namespace gs
