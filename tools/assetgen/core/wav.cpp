/*
 * Encodes float samples into a WAV image in memory, then writes it to disk in one go. The byte
 * helpers append to one growing vector, so the order of the calls in encodeWav is the file layout.
 * Sizes are computed before any sample is written, which ties dataBytes to two bytes per sample.
 */
#include "core/wav.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace assetgen {

namespace {

// Low byte first, as WAV requires: 0x1234 is stored as 34 12.
void put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(v & 0xff);
    out.push_back(v >> 8);
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back((v >> (8 * i)) & 0xff);
}

void putTag(std::vector<std::uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}

}  // namespace

std::vector<std::uint8_t> encodeWav(const std::vector<float>& samples, int sampleRate) {
    constexpr std::uint16_t kChannels = 1, kBits = 16;
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    putTag(out, "RIFF");
    // Counts what follows this field: the 44-byte header less its first 8 bytes, plus the data.
    put32(out, 36 + dataBytes);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put32(out, 16);
    put16(out, 1);  // integer PCM
    put16(out, kChannels);
    put32(out, static_cast<std::uint32_t>(sampleRate));
    put32(out, static_cast<std::uint32_t>(sampleRate) * kChannels * kBits / 8);
    put16(out, kChannels * kBits / 8);
    put16(out, kBits);
    putTag(out, "data");
    put32(out, dataBytes);
    for (float s : samples) {
        // Clamping comes before scaling so the value fits 16 bits; 0.5 becomes 16384 after
        // rounding.
        const long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767);
        put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(v)));
    }
    return out;
}

bool saveWav(const std::vector<float>& samples, const std::string& path, std::string& error) {
    const std::vector<std::uint8_t> bytes = encodeWav(samples);
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A failed open leaves the stream in a failed state, so this check catches it too.
    if (!file) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace assetgen
