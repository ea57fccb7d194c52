#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace gs {

// Text as a player sees it: characters that are whole graphemes ("e" with a
// combining accent, a flag, a family emoji joined from several code points),
// so a cut or a deletion never leaves half a glyph. A byte that is not valid
// UTF-8 counts as a character of its own.

// Where each character starts, in bytes, in order.
std::vector<size_t> graphemeStarts(std::string_view text);
size_t graphemeCount(std::string_view text);
// The first `count` characters.
std::string graphemePrefix(std::string_view text, size_t count);
// The text without its last character.
std::string withoutLastGrapheme(std::string_view text);

}  // namespace gs
