#pragma once
#include <cstdint>
#include <string>

namespace gs::test {

// A small PNG file whose header claims width x height pixels of RGBA, with a
// few bytes of pixel data after it: a picture bomb when the size is large.
// Only a decoder that trusts the header spends the memory it claims.
std::string pngClaiming(std::uint32_t width, std::uint32_t height);

}  // namespace gs::test
