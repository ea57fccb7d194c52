#pragma once
// 16-bit mono PCM WAV files.
#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

inline constexpr int kSampleRate = 22050;

// Samples in -1..1 (clipped beyond) as a complete WAV file image.
std::vector<std::uint8_t> encodeWav(const std::vector<float>& samples, int sampleRate = kSampleRate);
bool saveWav(const std::vector<float>& samples, const std::string& path, std::string& error);

}  // namespace assetgen
