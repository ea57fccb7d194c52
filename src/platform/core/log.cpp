/*
 * Sends each line both to a bounded window in memory and to an spdlog logger, whose sinks are
 * stderr, a file, both or neither. One mutex guards the window and the logger together, so their
 * order agrees. A file set later first receives the lines still in the window and then joins the
 * sinks. The mutex is not recursive, so a method holding it must not log through write.
 */
#include "platform/core/log.h"

#include <algorithm>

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
    // Reached only by a value outside the enum, which is then treated as an error.
    return spdlog::level::err;
}
}  // namespace

// The sinks need no locking of their own: every access goes through the mutex.
Log::Log(bool toStderr, size_t keptLines) : logger_(std::make_unique<spdlog::logger>("gapshot")), lines_(keptLines) {
    restart(toStderr);
}

Log::~Log() = default;

void Log::restart(bool toStderr) {
    std::lock_guard lock(mutex_);
    // Dropping the sinks also lets go of the log file; setFile must be called again to get one.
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
    // Carried out of the locked block because error() takes the same mutex and would deadlock
    // inside it.
    std::string failure;
    {
        std::lock_guard lock(mutex_);
        if (auto sink = openLogFile(file, failure)) {
            sink->set_pattern("%Y-%m-%d %H:%M:%S.%e [%l] %v");
            // Goes straight to the new sink, so stderr does not show these lines twice. Line keeps
            // no time, so they are stamped with the time of this replay.
            for (const Line& line : lines_.entries())
                sink->log(spdlog::details::log_msg(logger_->name(), toSpdlog(line.level), line.text));
            // The logger's flush_on does not cover lines that bypassed the logger.
            sink->flush();
            logger_->sinks().push_back(std::move(sink));
        }
    }
    if (!failure.empty()) error("LOG: cannot write the log file {}: {}", file.string(), failure);
}

void Log::write(Level level, std::string_view text) {
    std::lock_guard lock(mutex_);
    lines_.push(Line{level, std::string(text)});
    // The text is passed as a message and not as a format, so braces in it print as they are.
    logger_->log(toSpdlog(level), text);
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
    lines_.clear();
}

bool Log::contains(Level level, std::string_view textPart) const {
    std::lock_guard lock(mutex_);
    // Lines that have left the window are not searched, and an empty textPart matches any line of
    // the level.
    return std::any_of(lines_.entries().begin(), lines_.entries().end(), [&](const Line& line) {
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
