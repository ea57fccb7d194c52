#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include <glm/vec2.hpp>

#include "platform/core/object.h"
#include "platform/core/routine.h"

namespace gs {

class Application;
class ComponentIndex;
struct ComponentList;
class GameObject;
class InputSystem;
class ComponentLog;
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

// The UI pointer callbacks, as bits of Behaviour::uiCallbacks().
enum UiCallback : std::uint8_t {
    kPointerDownCallback = 1 << 0,
    kPointerUpCallback = 1 << 1,
    kPointerClickCallback = 1 << 2,
    kBeginDragCallback = 1 << 3,
    kDragCallback = 1 << 4,
    kEndDragCallback = 1 << 5,
};

// The per-frame passes, as bits of Behaviour::updatePasses().
enum UpdatePass : std::uint8_t { kFixedUpdatePass = 1 << 0, kUpdatePass = 1 << 1, kLateUpdatePass = 1 << 2, kEveryUpdatePass = 7 };

// Base of every component. Override only the callbacks you need; the engine
// calls them in the frame order written down in platform/app/frame.h, and an
// update pass visits only the components whose type overrides its callback.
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
    ComponentLog log() const;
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

    // The UI callbacks this component's type overrides (UiCallback bits), so
    // the UI sends an event only to components that handle it. Components
    // made by makeComponent (as GameObject::addComponent<T> and the component
    // registry do) know theirs.
    std::uint8_t uiCallbacks() const { return uiCallbacks_; }
    // The update passes this component's type takes part in (UpdatePass bits);
    // one not made by makeComponent takes part in all of them.
    std::uint8_t updatePasses() const { return updatePasses_; }
    // Its place among the components of its world, in the order they were added.
    std::uint64_t addedOrder() const { return addedOrder_; }
    // It is a T or derives from one (as dynamic_cast tells, asked once per type and world).
    template <class T> bool is() const;

private:
    template <class T, class... Args> friend std::unique_ptr<T> makeComponent(Args&&... args);
    friend class ComponentIndex;
    friend class GameObject;
    friend class World;
    std::uint8_t uiCallbacks_ = 0;
    std::uint8_t updatePasses_ = kEveryUpdatePass;
    GameObject* owner_ = nullptr;
    std::uint64_t addedOrder_ = 0;
    ComponentList* typeList_ = nullptr;
    bool listed_ = false;       // in its type's list of live components
    bool startQueued_ = false;  // waiting in the world's start queue
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;  // onEnable ran and onDisable has not yet
    bool ended_ = false;         // onDestroy ran
};

// A member pointer to a callback that a type leaves alone names Behaviour as
// its class; one the type or a base between overrides names that class.
template <class Class, class... Args>
constexpr std::uint8_t ifOverridden(void (Class::*)(Args...), std::uint8_t bit) {
    return std::is_same_v<Class, Behaviour> ? 0 : bit;
}

template <class T>
constexpr std::uint8_t uiCallbacksOf() {
    return ifOverridden(&T::onPointerDown, kPointerDownCallback) | ifOverridden(&T::onPointerUp, kPointerUpCallback) |
           ifOverridden(&T::onPointerClick, kPointerClickCallback) | ifOverridden(&T::onBeginDrag, kBeginDragCallback) |
           ifOverridden(&T::onDrag, kDragCallback) | ifOverridden(&T::onEndDrag, kEndDragCallback);
}

template <class T>
constexpr std::uint8_t updatePassesOf() {
    return ifOverridden(&T::fixedUpdate, kFixedUpdatePass) | ifOverridden(&T::update, kUpdatePass) |
           ifOverridden(&T::lateUpdate, kLateUpdatePass);
}

// Makes a component of type T, which remembers the UI callbacks and the update passes T overrides.
template <class T, class... Args>
std::unique_ptr<T> makeComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    component->uiCallbacks_ = uiCallbacksOf<T>();
    component->updatePasses_ = updatePassesOf<T>();
    return component;
}

}  // namespace gs

#include "platform/core/game_object.h"
