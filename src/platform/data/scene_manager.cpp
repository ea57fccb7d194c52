#include "platform/data/scene_manager.h"

#include <charconv>

#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/data/assets.h"

namespace gs {

namespace {
// The whole text must be a number that fits an int: "3" gives 3, while "3rooms", an empty text or
// an overflowing number gives nothing and is then treated as a name.
std::optional<int> parseNumber(const std::string& text) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}
}  // namespace

// "scenes/level1.json" becomes "level1".
std::string SceneManager::nameOf(const std::string& file) { return std::filesystem::path(file).stem().string(); }

std::optional<int> SceneManager::indexOf(const std::string& name) const {
    // If two files share a name, the one earlier in the build list is found.
    for (size_t i = 0; i < buildList_.size(); ++i)
        if (nameOf(buildList_[i]) == name) return static_cast<int>(i);
    return std::nullopt;
}

// There is one pending slot, so a later request in the same frame replaces an earlier one. The
// number travels as text, which resolve turns back into an index.
void SceneManager::load(int index) { pending_ = std::to_string(index); }
void SceneManager::load(const std::string& nameOrFile) { pending_ = nameOrFile; }

std::shared_ptr<AsyncLoad> SceneManager::loadAsync(int index) { return loadAsync(std::to_string(index)); }

std::shared_ptr<AsyncLoad> SceneManager::loadAsync(const std::string& nameOrFile) {
    auto op = std::make_shared<AsyncLoad>();
    op->target = nameOrFile;
    async_.push_back(op);
    return op;
}

std::filesystem::path SceneManager::resolve(const std::string& target, bool fileAnywhere, std::string& label, int& index) const {
    const Assets& assets = assetsOf(world_);
    index = -1;
    if (auto number = parseNumber(target)) {
        if (*number < 0 || *number >= static_cast<int>(buildList_.size()))
            throw DataError("assets/settings.json", "", "scenes", "no scene with build number " + target);
        index = *number;
        label = buildList_[static_cast<size_t>(index)];
        return assets.path(label);
    }
    if (auto byName = indexOf(target)) {
        index = *byName;
        label = buildList_[static_cast<size_t>(index)];
        return assets.path(label);
    }
    label = target;
    std::filesystem::path file(target);
    // Scenes named in data come from the assets folder; only the command line
    // (--scene FILE) and tests load a file from anywhere.
    std::error_code ec;
    if (!fileAnywhere || !std::filesystem::exists(file, ec)) file = assets.path(target);
    // A name the system cannot even look up ("File name too long") is no scene.
    if (ec) throw DataError(target.size() > 60 ? target.substr(0, 60) + "..." : target, "", "", "cannot use this name: " + ec.message());
    // A file that is also in the build list keeps its build number.
    for (size_t i = 0; i < buildList_.size(); ++i) {
        std::error_code ec;
        if (std::filesystem::equivalent(file, assets.path(buildList_[i]), ec)) index = static_cast<int>(i);
    }
    return file;
}

std::optional<ExternalScene> SceneManager::findExternal(const std::string& target) const {
    // Numbers and build list names are ruled out first, so an external scene cannot take the place
    // of one in the build list.
    if (!external_ || parseNumber(target) || indexOf(target)) return std::nullopt;
    return external_(target);
}

LoadResult SceneManager::loadNow(const std::string& target) { return loadFrom(target, true); }

LoadResult SceneManager::loadFrom(const std::string& target, bool fileAnywhere) {
    std::string label;
    int index = -1;
    LoadResult result;
    std::filesystem::path file;
    std::optional<ExternalScene> external = findExternal(target);
    try {
        if (external)
            label = external->label;
        else
            file = resolve(target, fileAnywhere, label, index);
    } catch (const DataError& e) {
        result.errors.push_back(e);
    }
    if (result.ok()) {
        // The new scene is built before the old one goes, so a broken scene leaves the current one running.
        world_.beginBatch();
        result = external ? buildScene(world_, *external->document, label, external->assets)
                          : loadSceneFile(world_, file, label);
        if (result.ok()) {
            // Held from here on in place of the previous scene's source; a scene from a file holds
            // nothing.
            currentSource_ = external ? external->keepAlive : nullptr;
            // The world's roots now include old and new objects, and result.roots tells them
            // apart. The loop runs over a copy, so destroying objects cannot disturb it.
            for (GameObject* root : std::vector<GameObject*>(world_.roots())) {
                bool isNew = false;
                for (GameObject* r : result.roots) isNew = isNew || r == root;
                if (!isNew && !root->keptAcrossScenes()) world_.destroy(root);
            }
            currentIndex_ = index;
            // For "pack arena: scenes/bonus_arena.json" the name is "bonus_arena".
            currentName_ = nameOf(label);
            ++loadCount_;
        }
        world_.flushDestroyed();  // the old scene, or what a broken one had built
        world_.endBatch();
    }
    for (const DataError& e : result.errors) world_.log().error("SCENE: {}", e.what());
    if (result.ok()) world_.log().info("SCENE: loaded {} ({})", currentName_, label);
    return result;
}

void SceneManager::applyPending() {
    // A copy: components woken by a load may ask for another one.
    for (const std::shared_ptr<AsyncLoad>& op : std::vector<std::shared_ptr<AsyncLoad>>(async_)) {
        // Three frames: read, build, then replace; the progress shows each step.
        if (++op->stage < 3) {
            // The first two calls only move the progress, to 0.3 and then 0.9; the third does all
            // the work in loadFrom.
            op->progress_ = op->stage == 1 ? 0.3f : 0.9f;
            continue;
        }
        loadFrom(op->target, false);
        op->progress_ = 1.0f;
        op->done_ = true;
    }
    // Loads requested during the loop are not done yet, so they stay and start their steps at the
    // next call.
    std::erase_if(async_, [](const std::shared_ptr<AsyncLoad>& op) { return op->isDone(); });
    if (pending_) {
        const std::string target = *pending_;
        // Cleared before loading, so a request made during the load is kept for the next call. As
        // this runs after the asynchronous loads, the pending scene is the one that remains if
        // both succeed in one frame.
        pending_.reset();
        loadFrom(target, false);
    }
}

}  // namespace gs
