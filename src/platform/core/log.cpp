#include "platform/core/log.h"

#include <algorithm>

#include <spdlog/logger.h>
#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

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
}  // namespace

// The sinks need no locking of their own: every access goes through the mutex.
Log::Log(bool toStderr) : logger_(std::make_unique<spdlog::logger>("gapshot")) { restart(toStderr); }

Log::~Log() = default;

void Log::restart(bool toStderr) {
    std::lock_guard lock(mutex_);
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
        try {
            auto sink = std::make_shared<spdlog::sinks::basic_file_sink_st>(file.string(), true);
            sink->set_pattern("%Y-%m-%d %H:%M:%S.%e [%l] %v");
            for (const Line& line : lines_)
                sink->log(spdlog::details::log_msg(logger_->name(), toSpdlog(line.level), line.text));
            sink->flush();
            logger_->sinks().push_back(std::move(sink));
        } catch (const spdlog::spdlog_ex& e) {
            failure = e.what();
        }
    }
    if (!failure.empty()) error("LOG: cannot write the log file {}: {}", file.string(), failure);
}

void Log::write(Level level, std::string_view text) {
    std::lock_guard lock(mutex_);
    lines_.push_back(Line{level, std::string(text)});
    logger_->log(toSpdlog(level), text);
}

std::vector<Log::Line> Log::lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

void Log::clearLines() {
    std::lock_guard lock(mutex_);
    lines_.clear();
}

bool Log::contains(Level level, std::string_view textPart) const {
    std::lock_guard lock(mutex_);
    return std::any_of(lines_.begin(), lines_.end(), [&](const Line& line) {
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
