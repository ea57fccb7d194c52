#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace gs::fuzz {

// What a case feeds to the game.
enum class Target { Scene, Template, Settings, Script };
const char* targetName(Target target);
std::optional<Target> targetNamed(const std::string& name);

// One file of a case: where it goes, relative to the assets folder, and what it holds.
struct CaseFile {
    std::string path;
    std::string text;
};

// One generated input: files that replace shipped ones (the first is the one
// mutated; a second is the other half of a template cycle), the scene loaded
// to use them, and the input script of a scripted case.
struct FuzzCase {
    Target target = Target::Scene;
    std::vector<CaseFile> files;
    std::string scene;       // what the engine loads (a build-list path)
    int levelNum = 0;        // the arcade level the scene starts at
    std::string script;      // JSON lines (scripted cases)
    int frames = 1;          // frames run after the load
    std::string mutations;   // what was done, for reports
};

}  // namespace gs::fuzz
