#pragma once
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/ads/ad_settings.h"
#include "platform/app/engine_system.h"
#include "platform/app/script_input.h"
#include "platform/core/world.h"
#include "platform/data/scene_manager.h"
#include "platform/prefs/pref_store.h"

namespace gs {

struct EngineOptions {
    bool headless = true;
    float frameTime = 1.0f / 60.0f;  // fixed frame time of headless runs
    int width = 720;
    int height = 1280;
    uint32_t seed = 0;
    std::optional<std::filesystem::path> prefsFile;  // default: the user's data folder
    bool memoryPrefs = false;                        // tests
    std::optional<std::filesystem::path> inputScript;
    std::optional<std::filesystem::path> recordFile;
    bool development = false;
    // Where the calendar clock of a headless run starts (default: the system time at start-up).
    std::optional<std::chrono::system_clock::time_point> clockStart;
    bool logToStderr = true;
    std::vector<std::pair<std::string, int>> prefInts;
    std::vector<std::pair<std::string, std::string>> prefTexts;
    AdFill adFill = AdFill::Ready;  // how often the simulated advertising service has adverts
    std::optional<std::filesystem::path> screenshot;                       // PNG of the last frame
    std::vector<std::pair<double, std::filesystem::path>> screenshotsAt;  // PNGs at these game times
};

// The one engine context: owns the world, the scenes, the preference store
// and the services, and runs frames in the order of platform/app/frame.h.
class Engine {
public:
    explicit Engine(EngineOptions options);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    const EngineOptions& options() const { return options_; }
    World& world() { return *world_; }
    SceneManager& scenes() { return *scenes_; }
    PrefStore& prefStore() { return *prefs_; }
    const Json& settings() const { return settings_; }

    void addSystem(std::unique_ptr<EngineSystem> system);
    template <class T> T* system() const {
        for (const auto& s : systems_)
            if (auto* typed = dynamic_cast<T*>(s.get())) return typed;
        return nullptr;
    }

    // Loads the first scene at once; false (errors logged) when it has data errors.
    bool start(const std::string& scene);
    void runFrame();
    // Runs frames until quit, or until the game time or frame count given is reached.
    void run(std::optional<double> seconds, std::optional<long> frames);

    void requestQuit() { quit_ = true; }
    bool quitRequested() const { return quit_; }

    OrderedJson inspect() const;

    // The draw step's end: the systems' overlays over the UI pass.
    void drawOverlays(Painter& painter);
    // Whether an overlay hides the whole game this frame.
    bool screenCovered() const;

private:
    void advanceClock();
    void dispatchScript();
    void stepPhysics();

    EngineOptions options_;
    Json settings_;
    std::unique_ptr<PrefStore> prefs_;
    std::unique_ptr<World> world_;
    std::unique_ptr<SceneManager> scenes_;
    std::vector<std::unique_ptr<EngineSystem>> systems_;
    ScriptInput script_;
    double physicsBacklog_ = 0.0;
    std::chrono::steady_clock::time_point lastFrameAt_ = std::chrono::steady_clock::now();
    long lastSceneLoad_ = 0;
    bool quit_ = false;
};

Engine* currentEngine();

}  // namespace gs
