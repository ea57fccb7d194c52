/*
 * Makes PNG files in memory as byte strings, in two ways. pngClaiming joins the chunks by hand, so
 * the header can state a size that the data does not fill. pngPicture has libpng encode a picture
 * coloured by pngPictureAt, so a test can compare decoded pixels with that same function.
 */
#include "support/picture_fixture.h"

#include <algorithm>

#include <png.h>

#include <array>
#include <vector>

namespace gs::test {

namespace {

std::uint32_t crc32(const std::string& bytes) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            // The CRC-32 polynomial in bit-reversed form, which is why the bits shift out to the
            // right.
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xffffffffu;
    for (const unsigned char b : bytes) c = table[(c ^ b) & 0xff] ^ (c >> 8);
    return c ^ 0xffffffffu;
}

// PNG stores integers with the high byte first: 258 becomes 00 00 01 02.
void bigEndian(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((value >> shift) & 0xff);
}

void chunk(std::string& png, const char* type, const std::string& data) {
    // The length counts the data alone, while the checksum covers type and data. An empty chunk
    // still carries both.
    bigEndian(png, static_cast<std::uint32_t>(data.size()));
    const std::string typed = type + data;
    png += typed;
    bigEndian(png, crc32(typed));
}

}  // namespace

std::string pngClaiming(std::uint32_t width, std::uint32_t height) {
    std::string png("\x89PNG\r\n\x1a\n", 8);
    std::string header;
    bigEndian(header, width);
    bigEndian(header, height);
    // The explicit length keeps the zero bytes, which would otherwise end the string early. With
    // the two sizes this makes the 13 bytes of an IHDR chunk.
    header += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, deflate, no filter, no interlace
    chunk(png, "IHDR", header);
    // A zlib stream of a few zero rows' worth: far less than the size claims.
    chunk(png, "IDAT", std::string("\x78\x9c\x63\x60\x18\x05\x00\x00\x00\x00\xff\xff", 12));
    chunk(png, "IEND", "");
    return png;
}

std::uint32_t pngPictureAt(int x, int y, int width, int height) {
    // Runs from 0 to 255 across the width: in a row of 5, x = 2 gives 127. The max avoids dividing
    // by zero when there is a single column.
    const std::uint32_t r = static_cast<std::uint32_t>(x * 255 / std::max(1, width - 1));
    const std::uint32_t g = static_cast<std::uint32_t>(y * 255 / std::max(1, height - 1));
    // Even rows get 128 and odd rows 255, so neighbouring rows differ in alpha.
    const std::uint32_t a = static_cast<std::uint32_t>(128 + (y % 2) * 127);
    return (a << 24) | (r << 16) | (g << 8) | 64u;
}

std::string pngPicture(int width, int height, bool interlaced) {
    std::string out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(
        png, &out, [](png_structp p, png_bytep data, png_size_t n) { static_cast<std::string*>(png_get_io_ptr(p))->append(reinterpret_cast<char*>(data), n); },
        nullptr);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8, PNG_COLOR_TYPE_RGBA,
                 interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // libpng gets pointers into this buffer through rows, so both must stay alive and unresized
    // until the picture is written.
    std::vector<png_byte> pixels(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    std::vector<png_bytep> rows(static_cast<size_t>(height));
    for (int y = 0; y < height; ++y) {
        rows[static_cast<size_t>(y)] = &pixels[static_cast<size_t>(y) * static_cast<size_t>(width) * 4];
        for (int x = 0; x < width; ++x) {
            const std::uint32_t c = pngPictureAt(x, y, width, height);
            png_bytep p = rows[static_cast<size_t>(y)] + x * 4;
            // The colour is packed as ARGB but the file wants the bytes R, G, B, A: 0x80ff0040 is
            // stored as ff 00 40 80.
            p[0] = static_cast<png_byte>(c >> 16);
            p[1] = static_cast<png_byte>(c >> 8);
            p[2] = static_cast<png_byte>(c);
            p[3] = static_cast<png_byte>(c >> 24);
        }
    }
    png_set_rows(png, info, rows.data());
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

}  // namespace gs::test
