/*
 * Works out how long a sound plays by dividing its sample count by its sample rate. soundLength()
 * picks a reader by extension: SDL loads a WAV, while an Ogg file is read whole and searched for
 * its markers. A failure returns nullopt with the reason in `problem`, which stays untouched on
 * success.
 */
#include "platform/audio/sound_length.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include <SDL.h>

namespace gs {

namespace {
// Starts at the highest byte, so each shift makes room for the next lower one: 44 AC 00 00 gives
// 0xAC44, or 44100.
uint64_t littleEndian(const unsigned char* p, int bytes) {
    uint64_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
    return v;
}

std::optional<double> wavLength(const std::filesystem::path& file, std::string& problem) {
    SDL_AudioSpec format;
    Uint8* samples = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(file.string().c_str(), &format, &samples, &bytes)) {
        problem = SDL_GetError();
        return std::nullopt;
    }
    SDL_FreeWAV(samples);
    // 16-bit stereo takes 2 * 2 = 4 bytes a frame, so 176400 bytes at 44100 Hz last one second.
    const double frameBytes = (SDL_AUDIO_BITSIZE(format.format) / 8.0) * format.channels;
    if (format.freq <= 0 || frameBytes <= 0) {
        problem = "a WAV without samples";
        return std::nullopt;
    }
    return bytes / frameBytes / format.freq;
}

// The sample rate is in the identification header; the last page's granule
// position counts the samples of the whole stream.
std::optional<double> oggLength(const std::filesystem::path& file, std::string& problem) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<unsigned char> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto find = [&](const char* tag, size_t length, size_t from) {
        for (size_t i = from; i + length <= data.size(); ++i)
            if (std::memcmp(&data[i], tag, length) == 0) return i;
        return data.size();
    };
    if (data.size() < 4 || std::memcmp(data.data(), "OggS", 4) != 0) {
        problem = "not an Ogg file";
        return std::nullopt;
    }
    const size_t id = find("\x01vorbis", 7, 0);
    // find() returns data.size() for a missing tag, so this one test catches both a missing and a
    // cut header.
    if (id + 16 > data.size()) {
        problem = "an Ogg file without Vorbis sound";
        return std::nullopt;
    }
    // The rate follows 7 tag bytes, 4 version bytes and 1 channel byte, hence offset 12.
    const uint64_t rate = littleEndian(&data[id + 12], 4);
    size_t last = data.size();
    for (size_t at = find("OggS", 4, 0); at < data.size(); at = find("OggS", 4, at + 4)) last = at;
    // The granule position fills bytes 6 to 13 of a page header, so 14 bytes must be there.
    if (rate == 0 || last + 14 > data.size()) {
        problem = "a damaged Ogg file";
        return std::nullopt;
    }
    return static_cast<double>(littleEndian(&data[last + 6], 8)) / static_cast<double>(rate);
}
}  // namespace

std::optional<double> soundLength(const std::filesystem::path& file, std::string& problem) {
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) {
        problem = ec ? ec.message() : "no such file";
        return std::nullopt;
    }
    const std::string extension = file.extension().string();
    // The comparison is case-sensitive: ".WAV" is refused.
    if (extension == ".wav") return wavLength(file, problem);
    if (extension == ".ogg") return oggLength(file, problem);
    problem = "only .wav and .ogg sounds are supported";
    return std::nullopt;
}

}  // namespace gs
