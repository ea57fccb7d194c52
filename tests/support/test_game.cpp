#include "support/test_game.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "app/game_setup.h"
#include "platform/camera/camera.h"
#include "platform/core/time.h"
#include "platform/data/scene_loader.h"
#include "platform/input/input_system.h"
#include "platform/ui/rect_transform.h"

namespace gs::test {

EngineOptions TestGame::defaults() {
    EngineOptions options;
    options.headless = true;
    options.memoryPrefs = true;
    options.logToStderr = false;
    options.seed = 1;
    options.locales = std::vector<std::string>{};  // English, whatever the machine's language
    // Never the player's own cache of downloaded packs.
    options.bundleCache = std::filesystem::temp_directory_path() / "gapshot-test-bundles";
    return options;
}

TestGame::TestGame(EngineOptions options) : engine_(std::make_unique<Engine>(std::move(options))) {
    setupGame(*engine_, GameOptions{});
}

EngineOptions TestGame::withAssets(const std::filesystem::path& folder) {
    EngineOptions options = defaults();
    options.assetsRoot = folder;
    return options;
}

namespace {
// Whether a replaced file lies inside the folder (relative to the assets).
bool holdsReplaced(const std::string& folder, const std::map<std::string, std::string>& replaced) {
    return std::any_of(replaced.begin(), replaced.end(), [&](const auto& r) { return r.first.starts_with(folder + "/"); });
}

// Links to the entries of `from` in `to`, but those replaced; a folder that
// holds a replaced file is made for real and linked entry by entry, so that
// writing the replacement never goes through a link into the shipped assets.
void linkEntries(const std::filesystem::path& from, const std::filesystem::path& to, const std::filesystem::path& relative,
                 const std::map<std::string, std::string>& replaced) {
    for (const auto& entry : std::filesystem::directory_iterator(from)) {
        const std::string name = (relative / entry.path().filename()).generic_string();
        const std::filesystem::path target = to / entry.path().filename();
        if (replaced.count(name)) continue;
        if (entry.is_directory() && holdsReplaced(name, replaced)) {
            std::filesystem::create_directory(target);
            linkEntries(entry.path(), target, name, replaced);
        } else {
            std::filesystem::create_symlink(entry.path(), target);
        }
    }
}

// A new folder of links to the shipped assets but those named (paths such as "templates/ui/bar.json").
void linkShippedAssets(const std::filesystem::path& folder, const std::map<std::string, std::string>& except = {}) {
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    linkEntries(defaultAssetsRoot(), folder, "", except);
}
}  // namespace

EngineOptions TestGame::withTestData() {
    // Made once per test program: links to every entry of the shipped assets, and to the tests' data.
    struct Links {
        std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / ("gapshot-assets-" + std::to_string(getpid()));
        Links() {
            linkShippedAssets(folder);
            std::filesystem::create_directory_symlink(GAPSHOT_TEST_DATA, folder / kTestData);
        }
        ~Links() {
            std::error_code ignored;
            std::filesystem::remove_all(folder, ignored);  // the links only, never what they lead to
        }
    };
    static const Links links;
    return withAssets(links.folder);
}

ScratchAssets::ScratchAssets(const std::map<std::string, std::string>& replaced) {
    static int made = 0;
    folder_ = std::filesystem::path(testing::TempDir()) / ("gapshot-scratch-assets-" + std::to_string(getpid()) + "-" + std::to_string(++made));
    linkShippedAssets(folder_, replaced);
    for (const auto& [name, text] : replaced) {
        std::filesystem::create_directories((folder_ / name).parent_path());
        std::ofstream(folder_ / name) << text;
    }
}

ScratchAssets::~ScratchAssets() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);  // the links and replaced files, never what the links lead to
}

void TestGame::load(const std::string& scene) {
    ASSERT_TRUE(engine_->start(scene)) << "scene " << scene << " has data errors (see the log)";
}

void TestGame::loadJson(const std::string& sceneJson) {
    LoadResult result = buildScene(world(), Json::parse(sceneJson), "fixture");
    for (const DataError& e : result.errors) ADD_FAILURE() << e.what();
}

void TestGame::frames(int count) {
    for (int i = 0; i < count; ++i) engine_->runFrame();
}

void TestGame::seconds(double gameSeconds) {
    const double until = time() + gameSeconds;
    while (time() < until - kDueTolerance) engine_->runFrame();
}

void TestGame::click(const std::string& path) {
    const glm::vec2 at = component<RectTransform>(path).screenCentre();
    input().injectPointer(0, PointerPhase::Down, at);
    frames(1);
    input().injectPointer(0, PointerPhase::Up, at);
    frames(1);
}

std::vector<std::string> TestGame::clipsHeard() const {
    std::vector<std::string> names;
    for (const RecordedPlay& play : sounds()) names.push_back(play.clip);
    return names;
}

int TestGame::timesHeard(const std::string& clip) const {
    const std::vector<std::string> heard = clipsHeard();
    return static_cast<int>(std::count(heard.begin(), heard.end(), clip));
}

glm::vec2 TestGame::screenPoint(glm::vec2 tablePoint) const {
    return glm::vec2(mainCameraView(engine_->world()).worldToScreen(glm::vec3(tablePoint, 0.0f)));
}

GameObject* TestGame::find(const std::string& path) const { return engine_->world().find(path); }

GameObject& TestGame::get(const std::string& path) const {
    GameObject* o = find(path);
    if (!o) throw std::runtime_error("no object at " + path);
    return *o;
}

}  // namespace gs::test
