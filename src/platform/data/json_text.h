#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/json.h"

namespace gs {

// How much structure a text from outside may bring. Deeper nesting would
// overflow the stack of every recursive walk over the document (copying,
// writing it out); longer lists keep a load busy for minutes.
struct JsonLimits {
    size_t depth;
    size_t listLength;
};

// Scene, template, settings and pack files: objects nest two levels of JSON
// each (the object and its "children"), and their values nest some more.
inline constexpr size_t kMostObjectLevels = 256;
inline constexpr size_t kMostValueLevels = 64;
inline constexpr JsonLimits kDataLimits{2 * kMostObjectLevels + kMostValueLevels, 4096};
// One scripted input line: a flat object.
inline constexpr JsonLimits kLineLimits{kMostValueLevels, 4096};

// Parses JSON text: the document, or nothing with the reason in `problem`
// (bad JSON, a number beyond the range of numbers, nesting or a list beyond
// the limits, with where it is). Never throws.
std::optional<Json> parseJsonText(std::string_view text, const JsonLimits& limits, std::string& problem);

}  // namespace gs
