#pragma once
#include <array>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/app/engine_system.h"
#include "platform/core/ref.h"
#include "platform/input/keys.h"

namespace gs {

class Engine;
class GameObject;

enum class PointerPhase { Down, Move, Up };

// Turns window events, scripted lines and injected test events into the
// frame's input state and routes pointer presses: to the UI handler first,
// else to the topmost shape under the pointer (press, hold every frame, release).
class InputSystem : public EngineSystem {
public:
    explicit InputSystem(Engine& engine);
    ~InputSystem() override;
    const char* name() const override { return "input"; }

    // Queued; handled at the start of the next frame exactly like real events.
    void injectPointer(int pointerId, PointerPhase phase, glm::vec2 windowPixels);
    void injectKey(Key key, bool down);
    void injectText(std::string text);
    // From handleWindowEvent: also written to the --record file.
    void realPointer(int pointerId, PointerPhase phase, glm::vec2 windowPixels);
    void realKey(Key key, int sdlKeycode, bool down);

    void processInput() override;
    bool scriptEvent(const Json& event) override;
    void sceneLoaded() override;

    // Readings for gs::Input.
    float axis(std::string_view name) const;
    bool key(Key k) const { return held_[index(k)]; }
    bool keyDown(Key k) const { return wentDown_[index(k)]; }
    bool keyUp(Key k) const { return wentUp_[index(k)]; }
    bool mouseButton(int button, int which) const;  // which: 0 held, 1 down, 2 up
    glm::vec2 pointerPosition() const;
    int currentPointerId() const;
    // Finger slots for SDL finger ids: pointer 1 + the lowest free slot.
    int pointerForFinger(long long fingerId, bool pressing);
    void releaseFinger(long long fingerId);

private:
    struct QueuedEvent {
        enum class Kind { Pointer, Key, Text } kind;
        int pointerId = 0;
        PointerPhase phase = PointerPhase::Move;
        glm::vec2 position{0.0f};
        Key key = Key::None;
        int sdlKeycode = 0;
        bool down = false;
        std::string text;
    };
    struct Pointer {
        glm::vec2 position{0.0f};
        glm::vec2 delta{0.0f};  // movement this frame
        bool held = false;
        bool pressedThisFrame = false;
        bool releasedThisFrame = false;
        bool heldByUi = false;
        Ref<GameObject> target;      // the object whose shape was pressed
        Ref<GameObject> bodyTarget;  // the object carrying that shape's body, when another
    };
    static size_t index(Key k) { return static_cast<size_t>(k); }

    void handle(const QueuedEvent& e);
    void pointerEvent(int id, PointerPhase phase, glm::vec2 position);
    void sendToTarget(int id, Pointer& p, void (*call)(class Behaviour&));
    void record(const Json& line);
    const Pointer* readingPointer() const;

    Engine& engine_;
    std::vector<QueuedEvent> queue_;
    std::map<int, Pointer> pointers_;
    std::map<long long, int> fingerSlots_;
    std::array<bool, kKeyCount> held_{}, wentDown_{}, wentUp_{};
    int latestPointer_ = 0;
    int callbackPointer_ = -1;  // the pointer whose callback is running
    std::unique_ptr<std::ofstream> recording_;
};

// The input system of the running engine (tests inject through it).
InputSystem& input();

}  // namespace gs
