#pragma once
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "platform/core/component_index.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/real_clock.h"
#include "platform/core/scheduler.h"
#include "platform/core/time.h"

namespace gs {

// Owns every game object and runs the component lifecycle. The frame calls
// its passes in the order written down in platform/app/frame.h. Everything a
// component reaches goes through its world, so two worlds in one process
// (tests, a restart) never share state.
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    Time& time() { return time_; }
    const Time& time() const { return time_; }
    Scheduler& scheduler() { return scheduler_; }
    RealClock& realClock() { return realClock_; }
    Random& random() { return random_; }
    Log& log() const { return log_; }

    // The services of the engine that runs this world (scenes, preferences,
    // input, audio, ...) for the objects in it; nullptr when it has none.
    template <class S> S* service() const;
    // Called by the engine that owns the service; nullptr withdraws it.
    template <class S> void provide(S* service);
    // What a service keeps for each world (the enabled cameras, the focused
    // input field, the loaded assets), made on first use (from the world when
    // T takes one) and freed with the world.
    template <class T> T& local() const;

    GameObject* createObject(std::string name, GameObject* parent = nullptr);
    // Marks the object, its children and their components as destroyed at
    // once (references to them read empty) and removes them at the end of the frame.
    void destroy(GameObject* object);
    void destroy(Behaviour* component);
    // A root object that survives scene changes.
    void keepAcrossScenes(GameObject* object);
    // Destroys every object that is not kept across scenes, right away.
    void unloadScene();

    const std::vector<GameObject*>& roots() const { return roots_; }
    GameObject* find(std::string_view path) const;
    // The live components of type T (and of types derived from it), in the order they were added.
    template <class T> T* findObjectOfType() const { return components_.first<T>(); }
    template <class T> std::vector<T*> findObjectsOfType() const { return components_.all<T>(); }
    // The same into `found`, reusing its storage: for searches made every frame.
    template <class T> void findObjectsOfType(std::vector<T*>& found) const { components_.all<T>(found); }
    size_t objectCount() const { return objects_.size(); }
    // Stamps for what is worked out from the hierarchy (the UI's raycast
    // targets): how often components of type T changed (ComponentIndex::
    // changesOf), and how often an object moved to another parent.
    template <class T> uint64_t changesOf() const { return components_.changesOf<T>(); }
    uint64_t parentChanges() const { return parentChanges_; }

    // Components created inside a batch wake (awake, onEnable) only when the
    // outermost batch ends, after all of its data and references are in place.
    void beginBatch() { ++batchDepth_; }
    void endBatch();

    // Frame passes.
    void runStarts();
    void runFixedUpdates();
    void runUpdates();
    void runLateUpdates();
    void flushDestroyed();

    // Engine internals, called by GameObject, Behaviour and Transform.
    void componentAdded(Behaviour& component);
    void activityChanged(GameObject& object, bool nowActive);
    void enabledChanged(Behaviour& component);
    void parentChanged(GameObject& object, GameObject* oldParent);
    uint64_t nextTransformStamp() { return ++lastTransformStamp_; }
    // True the first time a failure is reported under `key` (a type and its callback).
    bool firstReportOf(const std::string& key) { return reportedFailures_.insert(key).second; }

private:
    void wakeOrDefer(Behaviour& c);
    void wake(Behaviour& c);
    void disable(Behaviour& c);
    // onDisable and onDestroy (once), and its routines stop.
    void end(Behaviour& c);
    void markDestroyed(GameObject& object);
    void markDestroyed(Behaviour& component);
    void tearDown(GameObject& object);
    void queueStart(Behaviour& c);
    template <class F> void forEachLive(const std::vector<Behaviour*>& pass, const char* callback, F&& f);

    template <class T> struct Key {
        static constexpr char id = 0;  // its address tells the types apart, complete or not
    };

    mutable Log log_;  // first in, last out: everything below may log
    Time time_;
    Scheduler scheduler_{time_, log_};
    RealClock realClock_;
    Random random_;
    std::unordered_map<const void*, void*> services_;
    mutable std::unordered_map<const void*, std::shared_ptr<void>> locals_;
    std::set<std::string> reportedFailures_;
    uint64_t lastTransformStamp_ = 0;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<GameObject*> roots_;
    ComponentIndex components_;
    uint64_t componentsAdded_ = 0;
    uint64_t parentChanges_ = 0;
    // The components of each update pass whose type overrides its callback, in the order they were added.
    std::vector<Behaviour*> fixedUpdaters_, updaters_, lateUpdaters_;
    // Active components awaiting start(), in the order they were added. A
    // component that joins while a pass drains it starts in that pass when it
    // comes after the one starting, else in the next: as a scan of every
    // component in that order would have it.
    std::vector<Behaviour*> startQueue_;
    size_t startCursor_ = 0;
    bool starting_ = false;
    std::vector<Behaviour*> pendingWake_;   // created during a batch
    std::vector<GameObject*> destroyQueue_;
    std::vector<Behaviour*> destroyedComponents_;
    int batchDepth_ = 0;
};

template <class S>
S* World::service() const {
    auto it = services_.find(&Key<S>::id);
    return it == services_.end() ? nullptr : static_cast<S*>(it->second);
}

template <class S>
void World::provide(S* service) {
    if (service)
        services_[&Key<S>::id] = service;
    else
        services_.erase(&Key<S>::id);
}

template <class T>
T& World::local() const {
    std::shared_ptr<void>& slot = locals_[&Key<T>::id];
    if (!slot) {
        if constexpr (std::is_constructible_v<T, World&>)
            slot = std::make_shared<T>(const_cast<World&>(*this));
        else
            slot = std::make_shared<T>();
    }
    return *static_cast<T*>(slot.get());
}

}  // namespace gs
