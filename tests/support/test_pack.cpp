/*
 * Builds a small zip in memory from maps of JSON text. The manifest lists template and scene paths
 * from the same maps that supply the entries, so both must spell paths alike.
 */
#include "support/test_pack.h"

#include <nlohmann/json.hpp>

#include "platform/bundles/pack_writer.h"

namespace gs::test {

std::string TestPack::manifest() const {
    nlohmann::ordered_json m = {{"version", 1}, {"name", name}, {"templates", nlohmann::json::array()},
                                {"scenes", nlohmann::json::array()}};
    for (const auto& [item, root] : templates) m["templates"].push_back("templates/" + item + ".json");
    for (const auto& [item, objects] : scenes) m["scenes"].push_back("scenes/" + item + ".json");
    return m.dump(2);
}

std::string TestPack::bytes() const {
    PackWriter writer;
    if (withManifest) writer.add("manifest.json", manifest());
    // The JSON is spliced in unparsed, so malformed text reaches the pack as given; "crate" with
    // {} becomes templates/crate.json holding {"version":1,"root":{}}.
    for (const auto& [item, root] : templates)
        writer.add("templates/" + item + ".json", R"({"version":1,"root":)" + root + "}");
    for (const auto& [item, objects] : scenes)
        writer.add("scenes/" + item + ".json", R"({"version":1,"objects":)" + objects + "}");
    for (const auto& [entry, content] : files) writer.add(entry, content);
    return writer.bytes();
}

}  // namespace gs::test
