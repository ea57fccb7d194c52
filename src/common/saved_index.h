#pragma once
#include <cstddef>
#include <string_view>

namespace gs {
class Behaviour;
}

// A saved choice of the reader's store ("levelNum", "puckNum", "tablenum", ...) used as an index into
// a list of `count` entries. A value outside the list is brought into range
// (the last entry, or 0 when negative) with a warning; the stored value is
// left as it is. Returns -1, with an error, when the list is empty.
int savedIndex(const gs::Behaviour& reader, const char* key, size_t count, std::string_view listName);
