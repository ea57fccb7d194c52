#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/real_clock.h"
#include "platform/core/scheduler.h"
#include "platform/core/time.h"

namespace gs {

// Owns every game object and runs the component lifecycle. The frame calls
// its passes in the order written down in platform/app/frame.h.
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    Time& time() { return time_; }
    Scheduler& scheduler() { return scheduler_; }
    RealClock& realClock() { return realClock_; }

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
    template <class T> T* findObjectOfType() const;
    template <class T> std::vector<T*> findObjectsOfType() const;
    size_t objectCount() const { return objects_.size(); }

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

    // Engine internals, called by GameObject and Behaviour.
    void componentAdded(Behaviour& component);
    void activityChanged(GameObject& object, bool nowActive);
    void enabledChanged(Behaviour& component);
    void parentChanged(GameObject& object, GameObject* oldParent);

private:
    void wakeOrDefer(Behaviour& c);
    void wake(Behaviour& c);
    void disable(Behaviour& c);
    // onDisable and onDestroy (once), and its routines stop.
    void end(Behaviour& c);
    void markDestroyed(GameObject& object);
    void tearDown(GameObject& object);
    template <class F> void forEachLive(const char* callback, F&& f);

    Time time_;
    Scheduler scheduler_{time_};
    RealClock realClock_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<GameObject*> roots_;
    std::vector<Behaviour*> behaviours_;    // update order = creation order
    std::vector<Behaviour*> pendingStart_;
    std::vector<Behaviour*> pendingWake_;   // created during a batch
    std::vector<GameObject*> destroyQueue_;
    std::vector<Behaviour*> destroyedComponents_;
    int batchDepth_ = 0;
    bool behavioursDirty_ = false;
};

// The world of the running game (set by the engine or a test harness).
World& world();
World* currentWorld();
void setCurrentWorld(World* world);

template <class T>
T* World::findObjectOfType() const {
    for (Behaviour* b : behaviours_)
        if (b && !b->destroyed() && b->isActiveAndEnabled())
            if (auto* typed = dynamic_cast<T*>(b)) return typed;
    return nullptr;
}

template <class T>
std::vector<T*> World::findObjectsOfType() const {
    std::vector<T*> found;
    for (Behaviour* b : behaviours_)
        if (b && !b->destroyed() && b->isActiveAndEnabled())
            if (auto* typed = dynamic_cast<T*>(b)) found.push_back(typed);
    return found;
}

}  // namespace gs
