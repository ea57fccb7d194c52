#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace gs {

// What one key of the preference store holds.
using PrefValue = std::variant<int32_t, std::string>;
using PrefValues = std::map<std::string, PrefValue>;

}  // namespace gs
