#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace gs::fuzz {

// The shipped data the mutator starts from, read once from an assets folder.
struct Corpus {
    // Reads the scenes of the build list, every template and the settings.
    static Corpus read(const std::filesystem::path& assets);

    std::filesystem::path assets;
    std::vector<std::string> scenes;     // build-list paths ("scenes/arcade.json")
    std::vector<std::string> templates;  // "templates/match/puck.json"
    std::map<std::string, std::string> text;  // every file above, and "settings.json", by path
    // The scenes that place a template, directly or through other templates.
    std::map<std::string, std::vector<std::string>> scenesUsing;
    // A level template's place in a scene's "levels" list: the arcade starts there.
    std::map<std::string, int> levelIndex;
    // Object paths of the shipped UI that scripted clicks can name.
    std::vector<std::string> clickPaths;
};

}  // namespace gs::fuzz
