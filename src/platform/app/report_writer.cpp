/*
 * Writes the finished report text to a file or a given stream and turns a stream failure into a
 * message.
 */
#include "platform/app/report_writer.h"

#include <cerrno>
#include <cstring>
#include <fstream>

namespace gs {

bool writeInspect(const std::string& text, const std::optional<std::filesystem::path>& file, std::ostream& out,
                  std::string& problem) {
    if (!file) {
        out << text << "\n" << std::flush;
        if (!out) problem = "cannot write the --inspect document";
        return static_cast<bool>(out);
    }
    // Cleared first, so an old error code is not reported as this failure's reason.
    errno = 0;
    std::ofstream stream(*file, std::ios::binary | std::ios::trunc);
    if (stream) stream << text << "\n" << std::flush;
    // Closing can fail too, so the stream is tested again afterwards.
    if (stream) stream.close();
    if (stream) return true;
    problem = "cannot write the --inspect document to " + file->string() + (errno ? std::string(": ") + std::strerror(errno) : "");
    return false;
}

}  // namespace gs
