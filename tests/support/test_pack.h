#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace gs::test {

// A small content pack made in memory: a manifest, templates and scenes by
// name, and any further raw entries (pictures, or the hostile entries of a test).
struct TestPack {
    std::string name = "fixture";
    std::map<std::string, std::string> templates;  // "crate" -> the root object's JSON
    std::map<std::string, std::string> scenes;     // "arena" -> the "objects" list's JSON
    std::vector<std::pair<std::string, std::string>> files;  // raw entries
    bool withManifest = true;

    std::string manifest() const;  // manifest.json as written into the pack
    std::string bytes() const;     // the zip
};

}  // namespace gs::test
