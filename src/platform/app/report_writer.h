#pragma once
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

namespace gs {

// Writes the --inspect document's text and a line break to `file`, or to
// `out` without one. False, with the reason in `problem`, when any of it
// could not be written (a missing folder, no permission, a full disk).
bool writeInspect(const std::string& text, const std::optional<std::filesystem::path>& file, std::ostream& out,
                  std::string& problem);

}  // namespace gs
