#pragma once
#include <map>
#include <memory>
#include <string>

#include "platform/app/engine.h"
#include "platform/audio/audio_system.h"
#include "platform/input/input_system.h"

namespace gs::test {

// A headless game for tests: in-memory store, seeded random source, fixed
// frame time, the headless services. Load a real scene or a fixture, send
// scripted input, advance time, and read objects, preferences and the log.
class TestGame {
public:
    explicit TestGame(EngineOptions options = defaults());
    static EngineOptions defaults();
    // The defaults with data paths leading into a folder of test data.
    static EngineOptions withAssets(const std::filesystem::path& folder);
    // The defaults with data paths leading into the shipped assets and, under
    // kTestData, the tests' own data (tests/data), for fixtures that use both.
    static EngineOptions withTestData();
    static constexpr const char* kTestData = "testdata";

    Engine& engine() { return *engine_; }
    World& world() { return engine_->world(); }
    PrefStore& prefs() { return engine_->prefStore(); }
    Log& log() { return engine_->log(); }
    Assets& assets() { return engine_->assets(); }
    InputSystem& input() { return *engine_->system<InputSystem>(); }
    // Every sound started so far, and the names of their clips in order.
    const std::deque<RecordedPlay>& sounds() const { return engine_->system<AudioSystem>()->recorded().entries(); }
    std::vector<std::string> clipsHeard() const;
    int timesHeard(const std::string& clip) const;

    // Loads a scene (build number, name or file); fails the test on data errors.
    void load(const std::string& scene);
    // Builds a scene from JSON text (a fixture); fails the test on data errors.
    void loadJson(const std::string& sceneJson);
    void frames(int count);
    // Presses and releases the pointer at the centre of a UI object, one frame each.
    void click(const std::string& path);
    void seconds(double gameSeconds);
    double time() const { return engine_->world().time().time; }

    // The window pixels of a table point, through the main camera.
    glm::vec2 screenPoint(glm::vec2 tablePoint) const;
    GameObject* find(const std::string& path) const;
    GameObject& get(const std::string& path) const;  // fails the test when missing
    template <class T> T& component(const std::string& path) const {
        T* c = get(path).getComponent<T>();
        if (!c) throw std::runtime_error("no such component on " + path);
        return *c;
    }

private:
    std::unique_ptr<Engine> engine_;
};

// A scratch folder of links to the shipped assets in which some files
// ("settings.json", "templates/controls/rope_link.json") are replaced by the
// given text. Removing it removes the links and replacements only.
class ScratchAssets {
public:
    explicit ScratchAssets(const std::map<std::string, std::string>& replaced);
    ~ScratchAssets();
    ScratchAssets(const ScratchAssets&) = delete;
    ScratchAssets& operator=(const ScratchAssets&) = delete;
    EngineOptions options() const { return TestGame::withAssets(folder_); }

private:
    std::filesystem::path folder_;
};

}  // namespace gs::test
