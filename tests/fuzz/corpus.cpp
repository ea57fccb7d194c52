/*
 * Reads the settings, the listed scenes and the templates into memory, then works out from their
 * text how they relate. The texts are loaded first, because the searches for scene users, level
 * places and clickable paths run over them. Those searches use an explicit stack instead of
 * recursion, and the lists that random picks draw from are kept in a fixed order.
 */
#include "fuzz/corpus.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

#include "platform/core/json.h"

namespace gs::fuzz {

namespace {

std::string readText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Names of UI objects under a canvas, as "Canvas/Panel/Button", walked without recursion.
void collectUiPaths(const Json& objects, std::vector<std::string>& paths) {
    std::vector<std::pair<const Json*, std::string>> open;
    for (const Json& o : objects) open.emplace_back(&o, "");
    while (!open.empty()) {
        auto [node, parent] = open.back();
        open.pop_back();
        if (!node->is_object() || !node->contains("name") || !(*node)["name"].is_string()) continue;
        const std::string path = (parent.empty() ? "" : parent + "/") + (*node)["name"].get<std::string>();
        // A prefix test on the whole path: children of a root named Canvas pass, and so does a
        // root named CanvasTop, but a Canvas nested under a root of another name does not.
        if (path.rfind("Canvas", 0) == 0) paths.push_back(path);
        if (node->contains("children") && (*node)["children"].is_array())
            for (const Json& child : (*node)["children"]) open.emplace_back(&child, path);
    }
}

// Where a "levels" list of a scene names this template.
void collectLevelIndices(const Json& document, std::map<std::string, int>& into) {
    std::vector<const Json*> open{&document};
    while (!open.empty()) {
        const Json* node = open.back();
        open.pop_back();
        if (node->is_object()) {
            // For ["a.json", "b.json"] this records a.json at 0 and b.json at 1; emplace keeps the
            // first index met for a template that is named again.
            if (auto levels = node->find("levels"); levels != node->end() && levels->is_array())
                for (size_t i = 0; i < levels->size(); ++i)
                    if ((*levels)[i].is_string()) into.emplace((*levels)[i].get<std::string>(), static_cast<int>(i));
            for (const Json& v : *node) open.push_back(&v);
        } else if (node->is_array()) {
            for (const Json& v : *node) open.push_back(&v);
        }
    }
}

}  // namespace

Corpus Corpus::read(const std::filesystem::path& assets) {
    Corpus corpus;
    corpus.assets = assets;
    corpus.text["settings.json"] = readText(assets / "settings.json");
    const Json settings = Json::parse(corpus.text["settings.json"]);
    for (const Json& scene : settings.at("scenes")) {
        const std::string path = scene.get<std::string>();
        corpus.scenes.push_back(path);
        corpus.text[path] = readText(assets / path);
    }
    for (const auto& entry : std::filesystem::recursive_directory_iterator(assets / "templates"))
        if (entry.is_regular_file() && entry.path().extension() == ".json") {
            const std::string path = std::filesystem::relative(entry.path(), assets).string();
            corpus.templates.push_back(path);
            corpus.text[path] = readText(entry.path());
        }
    // Directory iteration has no set order, and makeCase picks from this list, so without the sort
    // one seed could give other cases on another machine.
    std::sort(corpus.templates.begin(), corpus.templates.end());

    // A template is used by the scenes that name it and by the users of the templates that name it.
    for (const std::string& used : corpus.templates) {
        std::set<std::string> users;
        std::vector<std::string> open{used};
        // Holds what was already queued, so templates that name each other do not loop. If a scene
        // names row.json and that names puck.json, then puck.json leads to row.json and row.json
        // to the scene.
        std::set<std::string> seen{used};
        while (!open.empty()) {
            const std::string path = open.back();
            open.pop_back();
            for (const auto& [file, text] : corpus.text) {
                // The quotes make it a whole-string match, so a path that is only part of a longer
                // one does not count.
                if (text.find('"' + path + '"') == std::string::npos) continue;
                if (file.rfind("scenes/", 0) == 0) users.insert(file);
                if (file.rfind("templates/", 0) == 0 && seen.insert(file).second) open.push_back(file);
            }
        }
        corpus.scenesUsing[used] = {users.begin(), users.end()};
    }
    for (const std::string& scene : corpus.scenes) {
        const Json document = Json::parse(corpus.text[scene]);
        collectLevelIndices(document, corpus.levelIndex);
        // The pointers collected inside refer to this temporary, which lives until the call
        // returns.
        collectUiPaths(document.value("objects", Json::array()), corpus.clickPaths);
    }
    std::sort(corpus.clickPaths.begin(), corpus.clickPaths.end());
    return corpus;
}

}  // namespace gs::fuzz
