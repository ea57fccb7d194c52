/*
 * Saves a failed case as a folder and reads it back for another try. The failed case is stored in
 * full, its replaced files and script beside case.json, but the earlier cases only as a seed and a
 * row of indices. makeEarlierCases generates those anew, so they match only while makeCase and the
 * corpus give what they gave in the run.
 */
#include <fstream>
#include <sstream>

#include "fuzz/cases.h"
#include "fuzz/isolated_run.h"
#include "platform/core/json.h"

namespace gs::fuzz {

namespace {
void writeFile(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

// A file that cannot be opened reads as empty text, so a missing case.json makes Json::parse throw
// in readReproducer.
std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}
}  // namespace

void writeReproducer(const std::filesystem::path& folder, const FuzzCase& c, uint64_t seed, uint64_t index,
                     const EarlierCases& earlier, const std::filesystem::path& stderrFile) {
    std::filesystem::create_directories(folder);
    Json files = Json::array();
    for (const CaseFile& f : c.files) {
        writeFile(folder / "files" / f.path, f.text);
        files.push_back(f.path);
    }
    if (!c.script.empty()) writeFile(folder / "input.jsonl", c.script);
    Json about = {{"target", targetName(c.target)}, {"seed", seed},          {"index", index},
                  {"scene", c.scene},               {"levelNum", c.levelNum}, {"frames", c.frames},
                  {"files", files},                 {"mutations", c.mutations}};
    // Left out when there were none; the reader then keeps the default count of 0.
    if (earlier.count) {
        about["earlier"] = {{"first", earlier.first}, {"every", earlier.every}, {"count", earlier.count}};
        if (earlier.target) about["earlier"]["target"] = targetName(*earlier.target);
    }
    // The replace handler puts a substitute for invalid UTF-8, where dump would otherwise throw
    // and leave no case.json.
    writeFile(folder / "case.json", about.dump(2, ' ', false, Json::error_handler_t::replace) + "\n");
    // The worker's output is an extra: if it cannot be copied, the folder is still complete enough
    // to replay.
    std::error_code ignored;
    std::filesystem::copy_file(stderrFile, folder / "stderr.txt", std::filesystem::copy_options::overwrite_existing, ignored);
}

Reproducer readReproducer(const std::filesystem::path& folder) {
    const Json about = Json::parse(readFile(folder / "case.json"));
    Reproducer r;
    FuzzCase& c = r.failed;
    // A name that targetNamed does not know falls back to Scene, while a missing key throws.
    c.target = targetNamed(about.at("target").get<std::string>()).value_or(Target::Scene);
    c.scene = about.at("scene").get<std::string>();
    c.levelNum = about.value("levelNum", 0);
    c.frames = about.value("frames", 10);
    c.mutations = about.value("mutations", "");
    for (const Json& path : about.at("files")) c.files.push_back({path.get<std::string>(), readFile(folder / "files" / path.get<std::string>())});
    if (std::filesystem::exists(folder / "input.jsonl")) c.script = readFile(folder / "input.jsonl");
    r.seed = about.value("seed", uint64_t{1});
    if (const auto earlier = about.find("earlier"); earlier != about.end()) {
        r.earlier.first = earlier->at("first").get<uint64_t>();
        r.earlier.every = earlier->at("every").get<uint64_t>();
        r.earlier.count = earlier->at("count").get<uint64_t>();
        if (earlier->contains("target")) r.earlier.target = targetNamed(earlier->at("target").get<std::string>());
    }
    return r;
}

std::vector<FuzzCase> makeEarlierCases(const Corpus& corpus, const Reproducer& reproducer) {
    const EarlierCases& e = reproducer.earlier;
    std::vector<FuzzCase> cases;
    // With first 10, every 4 and count 3 this makes cases 10, 14 and 18, in the order they were
    // played.
    for (uint64_t k = 0; k < e.count; ++k) cases.push_back(makeCase(corpus, reproducer.seed, e.first + k * e.every, e.target));
    return cases;
}

}  // namespace gs::fuzz
