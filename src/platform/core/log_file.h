#pragma once
#include <filesystem>
#include <memory>
#include <string>

namespace spdlog::sinks {
class sink;
}

namespace gs {

// A log file sink for `file`, emptied first. The file is opened without
// following a symbolic link and only when it is (or becomes) a regular file,
// so a link planted where the log goes cannot make the game overwrite another
// file, and a FIFO there cannot block it. Null with the reason in `problem`.
std::shared_ptr<spdlog::sinks::sink> openLogFile(const std::filesystem::path& file, std::string& problem);

}  // namespace gs
