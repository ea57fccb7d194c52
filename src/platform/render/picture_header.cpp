/*
 * Reads a PNG's size in pixels from its first bytes, without decoding the picture.
 * readPictureSize() loads the start of a file and passes it to pictureSizeOf(), which checks the
 * signature, the first chunk and the sides in turn and returns a size, or nothing and a reason in
 * `problem`. pictureSizeProblem() holds a size against limits; an empty answer means that it fits.
 */
#include "platform/render/picture_header.h"

#include <fstream>

namespace gs {

namespace {

constexpr std::string_view kPngSignature("\x89PNG\r\n\x1a\n", 8);
// A PNG's sides are 31-bit numbers above 0.
constexpr std::uint32_t kLargestPngSide = 0x7fffffffu;

// The caller must see to it that four bytes follow `at`. Without the cast a signed char of 0x80 or
// more would fill the upper bits with ones. The bytes 00 00 01 2C give 300.
std::uint32_t bigEndian32(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

}  // namespace

bool looksLikePicture(std::string_view firstBytes) { return firstBytes.starts_with(kPngSignature); }

std::optional<PictureSize> pictureSizeOf(std::string_view firstBytes, std::string& problem) {
    if (!looksLikePicture(firstBytes)) {
        problem = "it is not a PNG picture";
        return std::nullopt;
    }
    // The first chunk is always IHDR, 13 bytes long, starting with width and height.
    if (firstBytes.size() < kPictureHeaderBytes || bigEndian32(firstBytes, 8) != 13 ||
        firstBytes.substr(12, 4) != "IHDR") {
        problem = "its header is damaged";
        return std::nullopt;
    }
    const std::uint32_t width = bigEndian32(firstBytes, 16), height = bigEndian32(firstBytes, 20);
    if (width == 0 || height == 0 || width > kLargestPngSide || height > kLargestPngSide) {
        problem = "its header claims " + std::to_string(width) + "x" + std::to_string(height) + " pixels";
        return std::nullopt;
    }
    // Neither side is above 0x7fffffff here, so both fit a 32-bit int.
    return PictureSize{static_cast<int>(width), static_cast<int>(height)};
}

std::optional<PictureSize> readPictureSize(const std::filesystem::path& file, std::string& problem) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        problem = "cannot read it";
        return std::nullopt;
    }
    char header[kPictureHeaderBytes];
    in.read(header, sizeof header);
    // A short file yields fewer bytes than asked for; gcount() keeps the unfilled rest of the
    // array out of the checks.
    return pictureSizeOf(std::string_view(header, static_cast<std::size_t>(in.gcount())), problem);
}

std::string pictureSizeProblem(const PictureSize& size, const PictureLimits& limits) {
    if (size.width <= limits.maxWidth && size.height <= limits.maxHeight) return {};
    return "it is " + std::to_string(size.width) + "x" + std::to_string(size.height) + " pixels, more than the " +
           std::to_string(limits.maxWidth) + "x" + std::to_string(limits.maxHeight) + " allowed";
}

}  // namespace gs
