/*
 * Builds one fuzz case from a corpus, a seed and an index, drawing its choices from one random
 * source seeded with both numbers. makeCase picks the target, the scene and the frame count, then
 * mutates a shipped text, ties templates into a cycle or writes an input script. The order of the
 * draws is part of the result: adding, dropping or moving one changes which case a given seed and
 * index stand for. A log of what was done travels with the case.
 */
#include "fuzz/cases.h"

#include <string>

#include "fuzz/mutator.h"
#include "platform/core/json.h"

namespace gs::fuzz {

namespace {

// In the order of the Target enumerators: targetName indexes this array by value, and targetNamed
// casts the position back, over exactly four entries.
const char* const kTargetNames[] = {"scene", "template", "settings", "script"};

// A template that places itself, at once or through a template it places.
void addCycle(const Corpus& corpus, Mutator& m, FuzzCase& c) {
    // Parsing without exceptions gives a value that is not an object on bad text, so the case then
    // goes out with the template unchanged.
    Json document = Json::parse(c.files[0].text, nullptr, false);
    const std::string self = c.files[0].path;
    if (!document.is_object() || !document.contains("root") || !document["root"].is_object()) return;
    std::vector<std::string> placed;
    for (const std::string& other : corpus.templates)
        if (other != self && c.files[0].text.find('"' + other + '"') != std::string::npos) placed.push_back(other);
    if (placed.empty() || m.chance(40)) {
        document["root"]["children"].push_back({{"template", self}});
        c.files[0].text = document.dump();
        c.mutations += "places itself; ";
        return;
    }
    const std::string& other = m.pickFrom(placed);
    Json second = Json::parse(corpus.text.at(other));
    second["root"]["children"].push_back({{"template", self}});
    c.files.push_back({other, second.dump()});
    c.mutations += "places itself through " + other + "; ";
}

Json scriptLine(const Corpus& corpus, Mutator& m, double t) {
    static const std::vector<std::string> phases = {"down", "move", "up"};
    static const std::vector<std::string> keys = {"escape", "left", "right", "up", "down", "space", "return", "a"};
    static const std::vector<std::string> ads = {"finish", "skip", "fail", "click"};
    Json line{{"t", t}};
    switch (m.below(5)) {
        case 0:
        case 1:
            line["pointer"] = m.pickFrom(phases);
            if (m.chance(80)) {
                line["x"] = static_cast<int>(m.below(720));
                line["y"] = static_cast<int>(m.below(1280));
            } else {
                // A draw of 0 to 99 becomes -5.0 to 4.9 here, and the next line spans -8.0 to 7.9
                // the same way.
                line["wx"] = static_cast<double>(m.below(100)) / 10.0 - 5.0;
                line["wy"] = static_cast<double>(m.below(160)) / 10.0 - 8.0;
            }
            if (m.chance(20)) line["id"] = static_cast<int>(m.below(3));
            break;
        case 2:
            line["key"] = m.pickFrom(keys);
            if (m.chance(50)) line["phase"] = m.chance(50) ? "down" : "up";
            break;
        case 3:
            if (corpus.clickPaths.empty() || m.chance(20)) {
                line["ad"] = m.pickFrom(ads);
            } else {
                line[m.chance(85) ? "click" : "text"] = m.pickFrom(corpus.clickPaths);
                if (line.contains("text")) line["value"] = "Bob";
            }
            break;
        default: line["ad"] = m.pickFrom(ads); break;
    }
    return line;
}

// A script of well-formed lines, some of them then broken as data is.
std::string makeScript(const Corpus& corpus, Mutator& m, std::string& log) {
    std::string script;
    const int lines = 2 + static_cast<int>(m.below(30));
    for (int i = 0; i < lines; ++i) {
        // Each time is drawn on its own, from 0.00 to 1.49, so the lines need not come in time
        // order.
        Json line = scriptLine(corpus, m, static_cast<double>(m.below(150)) / 100.0);
        std::string text;
        if (m.chance(30)) {
            m.mutateOnce(line, log);
            text = m.toText(line);
        } else {
            text = line.dump();
        }
        if (m.chance(3)) {
            // The length may be 0 or the whole text, so a cut can leave an empty line or change
            // nothing.
            text = text.substr(0, m.below(text.size() + 1));
            log += "line cut; ";
        } else if (m.chance(2)) {
            text = R"({"t":0.1,"text":"Canvas","value":")" + std::string(2'000'000, 'x') + "\"}";
            log += "a line of 2 MB; ";
        }
        script += text + "\n";
    }
    return script;
}

}  // namespace

const char* targetName(Target target) { return kTargetNames[static_cast<int>(target)]; }

std::optional<Target> targetNamed(const std::string& name) {
    for (int i = 0; i < 4; ++i)
        if (name == kTargetNames[i]) return static_cast<Target>(i);
    return std::nullopt;
}

FuzzCase makeCase(const Corpus& corpus, uint64_t seed, uint64_t index, std::optional<Target> target) {
    Mutator m(seed * 0x100000001b3ull ^ index);
    FuzzCase c;
    // Drawn even when the caller names a target, so that the later draws stay in step: an index
    // whose roll picks scripts anyway gives the same case with or without that target.
    const uint64_t roll = m.below(100);
    c.target = target ? *target : roll < 30 ? Target::Scene : roll < 70 ? Target::Template : roll < 80 ? Target::Settings : Target::Script;
    // Integer division gives 0, 0 or 1 for draws of 0, 1 or 2, so this is one or two mutations,
    // and now and then three or four.
    const int count = 1 + static_cast<int>(m.below(3)) / 2 + (m.chance(10) ? 2 : 0);
    c.frames = 2 + static_cast<int>(m.below(60));
    c.scene = m.pickFrom(corpus.scenes);
    switch (c.target) {
        case Target::Scene: {
            const std::string& path = c.scene;
            c.files.push_back({path, m.mutate(corpus.text.at(path), count, c.mutations)});
            break;
        }
        case Target::Template: {
            const std::string& path = m.pickFrom(corpus.templates);
            c.files.push_back({path, corpus.text.at(path)});
            if (m.chance(15))
                addCycle(corpus, m, c);
            else
                c.files[0].text = m.mutate(c.files[0].text, count, c.mutations);
            // The corpus holds an entry for each template, empty if no scene uses it, so at()
            // finds one.
            const std::vector<std::string>& users = corpus.scenesUsing.at(path);
            if (users.empty() || m.chance(40)) {
                c.scene = kStubScene;
                c.files.push_back({kStubScene, Json{{"version", 1}, {"objects", {{{"template", path}}}}}.dump()});
            } else {
                c.scene = m.pickFrom(users);
                // A template at index 3 of a level list starts its scene at level 3; index 0
                // leaves levelNum at 0, the same as no level.
                if (auto level = corpus.levelIndex.find(path); level != corpus.levelIndex.end()) c.levelNum = level->second;
            }
            break;
        }
        case Target::Settings:
            c.files.push_back({"settings.json", m.mutate(corpus.text.at("settings.json"), count, c.mutations)});
            break;
        case Target::Script:
            c.script = makeScript(corpus, m, c.mutations);
            c.frames = 100;
            break;
    }
    return c;
}

}  // namespace gs::fuzz
