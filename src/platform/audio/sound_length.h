#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace gs {

// The playing time in seconds of a WAV or Ogg Vorbis file, read from its
// headers without an audio device; nullopt with the reason for anything else.
std::optional<double> soundLength(const std::filesystem::path& file, std::string& problem);

}  // namespace gs
