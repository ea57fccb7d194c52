#include "platform/core/log.h"

#include <algorithm>
#include <memory>
#include <mutex>

#include <spdlog/logger.h>
#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace gs::log {
namespace {

// Download workers may log too, so every access goes through the mutex and
// the sinks themselves need no locking of their own.
struct LogState {
    std::mutex mutex;
    spdlog::logger logger{"gapshot"};
    std::vector<Line> lines;

    LogState() { reset(true); }

    void reset(bool toStderr) {
        logger.sinks().clear();
        if (toStderr) {
            auto sink = std::make_shared<spdlog::sinks::stderr_sink_st>();
            sink->set_pattern("[%l] %v");
            logger.sinks().push_back(std::move(sink));
        }
        logger.set_level(spdlog::level::info);
        logger.flush_on(spdlog::level::info);  // a crash must not eat the last lines
    }
};

LogState& state() {
    static LogState instance;
    return instance;
}

spdlog::level::level_enum toSpdlog(Level level) {
    switch (level) {
        case Level::Info: return spdlog::level::info;
        case Level::Warning: return spdlog::level::warn;
        case Level::Error: return spdlog::level::err;
    }
    return spdlog::level::err;
}

}  // namespace

void init(bool toStderr) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    s.reset(toStderr);
}

void setFile(const std::filesystem::path& file) {
    LogState& s = state();
    std::string failure;
    {
        std::lock_guard lock(s.mutex);
        try {
            auto sink = std::make_shared<spdlog::sinks::basic_file_sink_st>(file.string(), true);
            sink->set_pattern("%Y-%m-%d %H:%M:%S.%e [%l] %v");
            for (const Line& line : s.lines) {
                sink->log(spdlog::details::log_msg(s.logger.name(), toSpdlog(line.level), line.text));
            }
            sink->flush();
            s.logger.sinks().push_back(std::move(sink));
        } catch (const spdlog::spdlog_ex& e) {
            failure = e.what();
        }
    }
    if (!failure.empty()) error("LOG: cannot write the log file {}: {}", file.string(), failure);
}

void write(Level level, std::string_view text) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    s.lines.push_back(Line{level, std::string(text)});
    s.logger.log(toSpdlog(level), text);
}

const std::vector<Line>& lines() { return state().lines; }

void clearLines() {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    s.lines.clear();
}

bool contains(Level level, std::string_view textPart) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    return std::any_of(s.lines.begin(), s.lines.end(), [&](const Line& line) {
        return line.level == level && line.text.find(textPart) != std::string::npos;
    });
}

const char* levelName(Level level) {
    switch (level) {
        case Level::Info: return "info";
        case Level::Warning: return "warning";
        case Level::Error: return "error";
    }
    return "error";
}

}  // namespace gs::log
