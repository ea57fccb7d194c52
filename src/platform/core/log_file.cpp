/*
 * Opens a log file in steps and wraps it in an spdlog sink: open without truncating, check the
 * open descriptor, empty it, then hand it to a stdio stream. The sink owns the stream from then
 * on; each failure before that sets the reason, closes what was opened and returns null.
 */
#include "platform/core/log_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <spdlog/details/null_mutex.h>
#include <spdlog/sinks/base_sink.h>

namespace gs {

namespace {
// Writes formatted lines to an open file. The log's own lock guards it.
class FileSink final : public spdlog::sinks::base_sink<spdlog::details::null_mutex> {
public:
    explicit FileSink(std::FILE* file) : file_(file) {}
    // fclose writes out what is still buffered and closes the descriptor beneath.
    ~FileSink() override { std::fclose(file_); }

protected:
    void sink_it_(const spdlog::details::log_msg& message) override {
        spdlog::memory_buf_t formatted;
        formatter_->format(message, formatted);
        // Goes into the stdio buffer; flush_ passes it on to the system.
        std::fwrite(formatted.data(), 1, formatted.size(), file_);
    }
    void flush_() override { std::fflush(file_); }

private:
    std::FILE* file_;
};

// Reads errno, so it must be called right after the failed call. ELOOP is what O_NOFOLLOW gives
// for a link.
std::string systemReason(const char* doing) {
    if (errno == ELOOP) return "it is a symbolic link";
    return std::string(doing) + ": " + std::strerror(errno);
}
}  // namespace

std::shared_ptr<spdlog::sinks::sink> openLogFile(const std::filesystem::path& file, std::string& problem) {
    // Not truncated on open: a FIFO or device must be refused before anything is done to it.
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
    if (fd < 0) {
        problem = systemReason("cannot open it");
        return nullptr;
    }
    struct stat about {};
    // Asks the descriptor and not the path, so the answer is about the very file that was opened.
    // Once it is known to be regular, F_SETFL with 0 clears the non-blocking flag that only the
    // opening needed.
    if (fstat(fd, &about) != 0 || !S_ISREG(about.st_mode)) {
        problem = "it is not a regular file";
    } else if (ftruncate(fd, 0) != 0 || fcntl(fd, F_SETFL, 0) != 0) {
        problem = systemReason("cannot empty it");
    } else if (std::FILE* stream = fdopen(fd, "w")) {
        return std::make_shared<FileSink>(stream);
    } else {
        problem = systemReason("cannot write it");
    }
    ::close(fd);
    return nullptr;
}

}  // namespace gs
