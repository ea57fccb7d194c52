#pragma once
#include <nlohmann/json.hpp>

namespace gs {

// Data documents (scenes, templates, settings, scripted input) and the
// ordered documents --inspect writes.
using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

}  // namespace gs
