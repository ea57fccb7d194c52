/*
 * Reads a whole regular file into a string under a size limit, and separately explains why a path
 * is not a regular file. The reader checks the open descriptor before reading and counts again
 * while it reads, with the ok flag leading every failure to the one close at the end.
 */
#include "platform/core/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace gs {

// Symbolic links are followed. On success problem is left as it was; after a failure in mid-read
// text may hold the part read so far, so use it only when the result is true.
bool readRegularFile(const std::filesystem::path& file, size_t mostBytes, std::string& text, std::string& problem) {
    // Non-blocking, so opening a FIFO returns at once; the check below refuses it.
    const int fd = open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        problem = std::string("cannot open the file: ") + std::strerror(errno);
        return false;
    }
    struct stat about {};
    bool ok = fstat(fd, &about) == 0;
    if (!ok) {
        problem = std::string("cannot read the file: ") + std::strerror(errno);
    } else if (!S_ISREG(about.st_mode)) {
        problem = "not a regular file";
        ok = false;
    } else if (static_cast<size_t>(about.st_size) > mostBytes) {
        problem = "larger than " + std::to_string(mostBytes) + " bytes";
        ok = false;
    }
    // Done on refusal too, so the caller's earlier text does not pass for the file's content.
    text.clear();
    char buffer[65536];
    while (ok) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        // A signal interrupted the read before any data came; try again.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            problem = std::string("cannot read the file: ") + std::strerror(errno);
            ok = false;
        } else if (n == 0) {
            break;
        } else if (text.size() + static_cast<size_t>(n) > mostBytes) {
            // Tested before appending, so text never exceeds the limit. With a limit of 100000, a
            // read of 65536 and then one of 40000 would make 105536, so the second is refused;
            // exactly 100000 is accepted.
            problem = "larger than " + std::to_string(mostBytes) + " bytes";  // it grew while read
            ok = false;
        } else {
            text.append(buffer, static_cast<size_t>(n));
        }
    }
    close(fd);
    return ok;
}

std::string notARegularFile(const std::filesystem::path& path) {
    std::error_code error;
    // The error_code form reports failure through the status instead of throwing. A link whose
    // target is gone counts as not found.
    const std::filesystem::file_status status = std::filesystem::status(path, error);  // through symbolic links
    switch (status.type()) {
        case std::filesystem::file_type::not_found:
        // A missing file gives no objection either, so an empty answer does not mean that the file
        // exists.
        case std::filesystem::file_type::regular: return "";
        case std::filesystem::file_type::directory: return "it is a directory";
        case std::filesystem::file_type::fifo: return "it is a FIFO";
        case std::filesystem::file_type::character:
        case std::filesystem::file_type::block: return "it is a device";
        case std::filesystem::file_type::socket: return "it is a socket";
        case std::filesystem::file_type::none: return "cannot look at it: " + error.message();
        default: return "it is not a regular file";
    }
}

}  // namespace gs
