#pragma once
#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/app/engine_system.h"
#include "platform/core/ref.h"
#include "platform/input/keys.h"

namespace gs {

class Behaviour;
class GameObject;

enum class PointerPhase { Down, Move, Up };

// Something shown over the game (an advert) that sees pointers and keys
// before the UI and the world do. What it takes, the game never sees; a
// pointer or key the game already holds still reaches the game on release.
class InputCapture {
public:
    virtual ~InputCapture() = default;
    virtual bool capturePointer(int pointerId, PointerPhase phase, glm::vec2 windowPixels) = 0;  // true: taken
    virtual bool captureKey(Key key, bool down) = 0;                                            // true: taken
};

// Turns window events, scripted lines and injected test events into the
// frame's input state and routes pointer presses: to the UI handler first,
// else to the topmost shape under the pointer (onMouseDown; onMouseDrag every
// later frame while held; onMouseUp on release, to the same object).
class InputSystem : public EngineSystem {
public:
    // With a record file, real pointer and key events are written there as script lines.
    explicit InputSystem(const std::optional<std::filesystem::path>& recordFile = std::nullopt);
    ~InputSystem() override;
    const char* name() const override { return "input"; }

    // Queued and handled at the start of the next frame, exactly like real events.
    void injectPointer(int pointerId, PointerPhase phase, glm::vec2 windowPixels);
    void injectKey(Key key, bool down);
    void injectText(std::string text);
    // Real events from the window (see handleWindowEvent); they are also recorded.
    void realPointer(int pointerId, PointerPhase phase, glm::vec2 windowPixels);
    void realKey(int sdlKeycode, bool down, bool repeat);
    void realMouseButton(int button, bool down);  // 1 right, 2 middle
    // A finger's pointer id: 1 + the lowest free slot while pressing; -1 for an unknown finger.
    int pointerForFinger(long long fingerId, bool pressing);
    void releaseFinger(long long fingerId);

    void setCapture(InputCapture* capture) { capture_ = capture; }  // nullptr removes it

    void processInput() override;
    bool scriptEvent(const Json& event) override;

    // Readings for gs::Input.
    float axis(std::string_view name) const;
    bool key(Key k) const { return held_[index(k)]; }
    bool keyDown(Key k) const { return wentDown_[index(k)]; }
    bool keyUp(Key k) const { return wentUp_[index(k)]; }
    enum class ButtonReading { Held, Down, Up };
    bool mouseButton(int button, ButtonReading reading) const;
    glm::vec2 pointerPosition() const;
    int currentPointerId() const;

private:
    struct QueuedEvent {
        enum class Kind { Pointer, Key, Text, Button } kind = Kind::Pointer;
        int id = 0;  // pointer id, or mouse button
        PointerPhase phase = PointerPhase::Move;
        glm::vec2 position{0.0f};
        Key key = Key::None;
        int sdlKeycode = 0;
        bool down = false;
        bool repeat = false;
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

    void queueKey(Key key, int sdlKeycode, bool down, bool repeat);
    void handle(const QueuedEvent& e);
    void pointerEvent(int id, PointerPhase phase, glm::vec2 position);
    void keyEvent(Key key, int sdlKeycode, bool down, bool repeat);
    void press(int id, Pointer& p);
    void sendToTarget(int id, const Pointer& p, void (Behaviour::*callback)());
    void record(const Json& line);
    const Pointer* readingPointer() const;

    InputCapture* capture_ = nullptr;
    std::set<int> capturedPointers_;
    std::vector<QueuedEvent> queue_;
    std::map<int, Pointer> pointers_;
    std::map<long long, int> fingerSlots_;
    std::array<bool, kKeyCount> held_{}, wentDown_{}, wentUp_{};
    std::array<bool, 3> buttonHeld_{}, buttonDown_{}, buttonUp_{};
    int latestPointer_ = 0;
    int callbackPointer_ = -1;  // the pointer whose callback is running
    std::unique_ptr<std::ofstream> recording_;
    mutable std::set<std::string, std::less<>> unknownAxes_;
};

// The input system of the running engine (tests inject through it). Without
// one, an idle system that nothing reads.
InputSystem& input();
InputSystem* inputSystem();

}  // namespace gs
