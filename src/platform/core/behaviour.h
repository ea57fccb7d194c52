#pragma once
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

#include "platform/core/object.h"
#include "platform/core/routine.h"

namespace gs {

class Application;
class GameObject;
class InputSystem;
class Log;
class PrefStore;
class Random;
class SceneManager;
class Transform;
class World;
struct Time;

// One pointer's event as the UI event system reports it.
struct PointerEvent {
    int pointerId = 0;
    glm::vec2 position{0.0f};       // canvas pixels, y down
    glm::vec2 delta{0.0f};          // movement since the last event of this pointer
    glm::vec2 pressPosition{0.0f};
};

// Base of every component. Override only the callbacks you need; the engine
// calls them in the frame order written down in platform/app/frame.h.
class Behaviour : public Object {
public:
    ~Behaviour() override;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    template <class T> T* getComponent() const;  // in game_object_inl.h, where GameObject is complete

    // This component's world and what it reaches through it: the game clock,
    // the random source, the log and the services of the engine that runs the
    // world. A service the world lacks throws std::logic_error, which the
    // engine logs like any failed callback.
    World& world() const;
    Time& clock() const;
    Random& random() const;
    Log& log() const;
    SceneManager& scenes() const;
    PrefStore& prefs() const;
    InputSystem& input() const;
    Application& app() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    bool started() const { return started_; }

    // Runs the named operation of this component after `seconds` of scaled
    // time. Never cancelled; skipped if the component is gone by then.
    void invoke(std::string_view operation, float seconds);
    // Starts a waiting routine owned by this component; it runs at once until
    // its first wait. Routines end when the object is deactivated or destroyed.
    RoutineId startRoutine(Routine routine);
    void stopRoutine(RoutineId id);
    void stopAllRoutines();
    static WaitAwaitable wait(float seconds) { return gs::wait(seconds); }
    static WaitAwaitable waitRealtime(float seconds) { return gs::waitRealtime(seconds); }
    static WaitAwaitable nextFrame() { return gs::nextFrame(); }

    // Lifecycle.
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void fixedUpdate() {}
    virtual void lateUpdate() {}
    virtual void onDestroy() {}

    // 3D physics events (bodies on the table plane); `other` is the object carrying the other shape.
    virtual void onTriggerEnter(GameObject& other) {}
    virtual void onTriggerStay(GameObject& other) {}
    virtual void onTriggerExit(GameObject& other) {}
    virtual void onCollisionEnter(GameObject& other) {}
    virtual void onCollisionExit(GameObject& other) {}
    // Screen-space and rope physics events.
    virtual void onTriggerEnter2D(GameObject& other) {}
    virtual void onTriggerStay2D(GameObject& other) {}
    virtual void onTriggerExit2D(GameObject& other) {}
    virtual void onCollisionEnter2D(GameObject& other) {}
    virtual void onCollisionExit2D(GameObject& other) {}

    // A pointer pressed on this object's shape, held (every frame), released.
    virtual void onMouseDown() {}
    virtual void onMouseDrag() {}
    virtual void onMouseUp() {}

    // UI pointer events on this object's layout rectangle.
    virtual void onPointerDown(const PointerEvent&) {}
    virtual void onPointerUp(const PointerEvent&) {}
    virtual void onPointerClick(const PointerEvent&) {}
    virtual void onBeginDrag(const PointerEvent&) {}
    virtual void onDrag(const PointerEvent&) {}
    virtual void onEndDrag(const PointerEvent&) {}

private:
    friend class GameObject;
    friend class World;
    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;  // onEnable ran and onDisable has not yet
    bool ended_ = false;         // onDestroy ran
};

}  // namespace gs

#include "platform/core/game_object.h"
