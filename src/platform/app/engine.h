#pragma once
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/ads/ad_settings.h"
#include "platform/app/application.h"
#include "platform/app/script_input.h"
#include "platform/core/engine_system.h"
#include "platform/core/screen.h"
#include "platform/core/world.h"
#include "platform/data/assets.h"
#include "platform/data/scene_manager.h"
#include "platform/prefs/pref_store.h"
#include "platform/ui/strings.h"

namespace gs {

class Painter;

struct EngineOptions {
    bool headless = true;
    float frameTime = 1.0f / 60.0f;  // fixed frame time of headless runs
    int width = 720;
    int height = 1280;
    bool sizeAsked = false;  // the window opens at width x height, not at the size the last run left it
    uint32_t seed = 0;
    std::optional<std::filesystem::path> assetsRoot;  // default: the one findDataFolder finds
    std::optional<std::filesystem::path> prefsFile;   // default: the user's data folder
    bool memoryPrefs = false;                         // tests
    std::optional<std::filesystem::path> inputScript;
    std::optional<std::filesystem::path> recordFile;
    bool development = false;
    // Where the calendar clock of a headless run starts (default: the system time at start-up).
    std::optional<std::chrono::system_clock::time_point> clockStart;
    bool logToStderr = true;
    std::vector<std::pair<std::string, int>> prefInts;
    std::vector<std::pair<std::string, std::string>> prefTexts;
    AdFill adFill = AdFill::Ready;  // how often the simulated advertising service has adverts
    std::optional<std::filesystem::path> bundleCache;  // downloaded packs (default: the user's cache folder)
    std::optional<std::string> packServer;             // instead of the "bundles" "server" setting
    // The player's languages, most wanted first ("de_DE"); unset: the system's.
    std::optional<std::vector<std::string>> locales;
    std::optional<std::filesystem::path> screenshot;                       // PNG of the last frame
    std::vector<std::pair<double, std::filesystem::path>> screenshotsAt;  // PNGs at these game times
};

// One engine: owns the world (with its log and random source), the screen,
// the scenes, the preference store, the application services and the frame
// systems, and runs frames in the order of platform/app/frame.h. Everything
// lives here, so two engines in one process share nothing.
class Engine {
public:
    explicit Engine(EngineOptions options);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    const EngineOptions& options() const { return options_; }
    World& world() { return *world_; }
    Log& log() { return world_->log(); }
    Assets& assets() { return assetsOf(*world_); }
    Screen& screen() { return screen_; }
    SceneManager& scenes() { return *scenes_; }
    PrefStore& prefStore() { return *prefs_; }
    Application& app() { return *app_; }
    Strings& strings() { return strings_; }
    const Json& settings() const { return settings_; }

    // Adds a frame system; the world's components reach it as world().service<T>().
    template <class T> T& addSystem(std::unique_ptr<T> system);
    template <class T> T* system() const { return world_->service<T>(); }

    // Loads the first scene at once; false (errors logged) when it has data
    // errors or the program registered a component type twice.
    bool start(const std::string& scene);
    void runFrame();
    // Runs frames until quit, or until the game time or frame count given is reached.
    void run(std::optional<double> seconds, std::optional<long> frames);

    void requestQuit() { app_->quit(); }
    bool quitRequested() const { return app_->quitRequested(); }

    // The draw step at once (also headless): the world pass through the main
    // camera, then the UI pass over the canvases, then what the systems show
    // over the game (adverts; one that covers the screen hides the rest).
    // Returns the painter drawn with, or nullptr without a window system or renderer.
    Painter* drawFrame();
    // Draws the current state and writes it as a PNG; false (logged) on failure.
    bool saveScreenshot(const std::filesystem::path& file);
    OrderedJson inspect() const;
    // A run replaying a recording (--input of a --record file), and a setting its frame-0 lines name.
    bool replaying() const { return script_.isRecording(); }
    const Json* recordedSetting(const std::string& key) const { return script_.setting(key); }

private:
    void advanceClock();
    void dispatchScript();
    void stepPhysics();
    void draw();
    bool screenCovered() const;

    EngineOptions options_;
    std::unique_ptr<World> world_;
    Screen screen_;
    Strings strings_;
    Json settings_;
    std::unique_ptr<PrefStore> prefs_;
    std::unique_ptr<SceneManager> scenes_;
    std::unique_ptr<Application> app_;
    std::vector<std::unique_ptr<EngineSystem>> systems_;
    ScriptInput script_;
    double physicsBacklog_ = 0.0;
    std::chrono::steady_clock::time_point lastFrameAt_ = std::chrono::steady_clock::now();
    long lastSceneLoad_ = 0;
    size_t nextScreenshot_ = 0;
};

template <class T>
T& Engine::addSystem(std::unique_ptr<T> system) {
    T& added = *system;
    world_->provide<T>(&added);
    systems_.push_back(std::move(system));
    return added;
}

}  // namespace gs
