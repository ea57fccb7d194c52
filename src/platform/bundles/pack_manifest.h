#pragma once
#include <string>
#include <vector>

#include "platform/data/contexts.h"

namespace gs {

// manifest.json at the root of every pack:
//   {"version": 1, "name": "showcase",
//    "templates": ["templates/showcase_table.json"], "scenes": ["scenes/bonus_arena.json"]}
// A template is loaded by its file name without the extension ("showcase_table").
struct PackManifest {
    static constexpr const char* kFile = "manifest.json";

    std::string name;
    std::vector<std::string> templates;
    std::vector<std::string> scenes;

    // Reads and checks a manifest; throws DataError(label, "", field, ...).
    static PackManifest parse(const Json& document, const std::string& label);
};

// "templates/showcase_table.json" -> "showcase_table".
std::string packItemName(const std::string& file);

}  // namespace gs
