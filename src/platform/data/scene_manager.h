#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/data/codec.h"
#include "platform/data/scene_loader.h"

namespace gs {

class World;

// An asynchronous scene load: progress from 0 to 1, done once the new scene
// has replaced the current one.
class AsyncLoad {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }

private:
    friend class SceneManager;
    std::string target;
    int stage = 0;
    float progress_ = 0.0f;
    bool done_ = false;
};

// A scene from elsewhere than the assets folder: an open content pack's.
struct ExternalScene {
    const Json* document = nullptr;
    std::string label;                      // how errors name it ("pack arena: scenes/bonus_arena.json")
    Assets* assets = nullptr;               // where the paths in it lead
    std::shared_ptr<const void> keepAlive;  // held while it is the current scene
};

// The build list (assets/settings.json "scenes") and scene changes. A load
// replaces every object except those kept across scenes; loads requested
// during a frame happen at its end.
class SceneManager {
public:
    explicit SceneManager(World& world) : world_(world) {}

    // Where names that are not in the build list are looked up before files (open content packs).
    using ExternalScenes = std::function<std::optional<ExternalScene>(const std::string& name)>;
    void setExternalScenes(ExternalScenes find) { external_ = std::move(find); }

    // Reads "scenes" (a list of scene files relative to the assets folder) from the settings document.
    void setBuildList(std::vector<std::string> files) { buildList_ = std::move(files); }
    const std::vector<std::string>& buildList() const { return buildList_; }
    std::optional<int> indexOf(const std::string& name) const;
    static std::string nameOf(const std::string& file);

    void load(int index);
    void load(const std::string& nameOrFile);
    // A scene by a build number that the game names in an enumeration.
    template <class E>
        requires std::is_enum_v<E>
    void load(E scene) {
        load(static_cast<int>(scene));
    }
    std::shared_ptr<AsyncLoad> loadAsync(int index);
    std::shared_ptr<AsyncLoad> loadAsync(const std::string& nameOrFile);

    // Loads at once: a build number, a scene name of the build list, or a file
    // path (the command line's --scene FILE: anywhere; loads asked for by
    // components: inside the assets folder only).
    LoadResult loadNow(const std::string& target);
    // End of frame: a pending load, and one step of each asynchronous load.
    void applyPending();

    int currentIndex() const { return currentIndex_; }
    const std::string& currentName() const { return currentName_; }
    long loadCount() const { return loadCount_; }

private:
    LoadResult loadFrom(const std::string& target, bool fileAnywhere);
    std::filesystem::path resolve(const std::string& target, bool fileAnywhere, std::string& label, int& index) const;
    std::optional<ExternalScene> findExternal(const std::string& target) const;

    World& world_;
    std::vector<std::string> buildList_;
    std::optional<std::string> pending_;
    std::vector<std::shared_ptr<AsyncLoad>> async_;
    ExternalScenes external_;
    std::shared_ptr<const void> currentSource_;
    int currentIndex_ = -1;
    std::string currentName_;
    long loadCount_ = 0;
};

// --inspect shows a load in progress (run-time state, t.state) as its progress.
template <>
struct Codec<std::shared_ptr<AsyncLoad>> {
    static OrderedJson dump(const std::shared_ptr<AsyncLoad>& value, DumpContext&) {
        if (!value) return nullptr;
        return {{"progress", value->progress()}, {"done", value->isDone()}};
    }
    static void copy(std::shared_ptr<AsyncLoad>& dst, const std::shared_ptr<AsyncLoad>& src, CopyContext&) { dst = src; }
};

}  // namespace gs
