#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/data/picture_limits.h"

namespace gs {

// The size a picture says it has, read from its header without decoding a pixel.
struct PictureSize {
    int width = 0;
    int height = 0;
    // What the decoded picture takes in memory (four bytes a pixel).
    std::uint64_t decodedBytes() const { return static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height) * 4u; }
};

// Pictures are PNG files: the only format the game ships and the only one it
// decodes, so no other decoder's header is ever trusted.
constexpr std::size_t kPictureHeaderBytes = 24;  // signature and IHDR: enough for the size

// Whether these first bytes of a file are a PNG signature.
bool looksLikePicture(std::string_view firstBytes);
// The size in a PNG's first kPictureHeaderBytes bytes; nullopt with the reason
// in `problem` ("it is not a PNG picture", "its header is damaged").
std::optional<PictureSize> pictureSizeOf(std::string_view firstBytes, std::string& problem);
// The same for a file, reading only its header.
std::optional<PictureSize> readPictureSize(const std::filesystem::path& file, std::string& problem);

// Why a picture of this size may not be decoded ("it is 20000x20000 pixels,
// more than the 4096x4096 allowed"), or empty when it may.
std::string pictureSizeProblem(const PictureSize& size, const PictureLimits& limits);

}  // namespace gs
