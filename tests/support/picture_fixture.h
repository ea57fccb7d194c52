#pragma once
#include <cstdint>
#include <string>

namespace gs::test {

// A small PNG file whose header claims width x height pixels of RGBA, with a
// few bytes of pixel data after it: a picture bomb when the size is large.
// Only a decoder that trusts the header spends the memory it claims.
std::string pngClaiming(std::uint32_t width, std::uint32_t height);

// A real RGBA PNG of width x height pixels, a gradient (red across, green
// down, alpha from the row), optionally interlaced.
std::string pngPicture(int width, int height, bool interlaced = false);
// The colour pngPicture gives a pixel, as ARGB8888.
std::uint32_t pngPictureAt(int x, int y, int width, int height);

}  // namespace gs::test
