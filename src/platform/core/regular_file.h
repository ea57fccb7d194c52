#pragma once
#include <cstddef>
#include <filesystem>
#include <string>

namespace gs {

// Reads a whole file when it is a regular file of at most `mostBytes`. A
// folder, FIFO or device is refused before anything is read from it, so a
// path like /dev/zero or a pipe never blocks or fills memory. On failure
// `problem` says why ("not a regular file", "larger than ...", the system's reason).
bool readRegularFile(const std::filesystem::path& file, size_t mostBytes, std::string& text, std::string& problem);

// Why `path` cannot be read or written as a file ("it is a directory", "it is
// a FIFO", "it is a device", ...), or empty when it is a regular file or does
// not exist. Looks (through symbolic links) without opening it.
std::string notARegularFile(const std::filesystem::path& path);

}  // namespace gs
