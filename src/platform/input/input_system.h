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

#include "platform/core/engine_system.h"
#include "platform/core/ref.h"
#include "platform/input/keys.h"
#include "platform/input/ui_pointer_handler.h"

union SDL_Event;

namespace gs {

class Behaviour;
class GameObject;
class World;
class LoadContext;

enum class PointerPhase { Down, Move, Up };

// The game lost the player's attention: its window lost the focus or was
// hidden, or the app (or the browser page) went to the background. Raised as
// a world event (world_events.h) in the input step; a match pauses on it.
struct FocusLost {};

// Something shown over the game (an advert) that sees pointers and keys
// before the UI and the world do. What it takes, the game never sees; a
// pointer or key the game already holds still reaches the game on release.
class InputCapture {
public:
    virtual ~InputCapture() = default;
    virtual bool capturePointer(int pointerId, PointerPhase phase, glm::vec2 windowPixels) = 0;  // true: taken
    virtual bool captureKey(Key key, bool down) = 0;                                            // true: taken
};

// The input of one world. It turns window events, scripted lines and injected
// test events into the frame's input state, which components read as input()
// (input().getAxis("Mouse X")), and routes pointer presses: to the UI handler
// first, else to the topmost shape under the pointer (onMouseDown; onMouseDrag
// every later frame while held; onMouseUp on release, to the same object).
//
// Pointers: the mouse is pointer 0, each finger its own id from 1 up. Inside
// a pointer's own onMouseDown/onMouseDrag/onMouseUp the pointer readings are
// that pointer's; elsewhere they are the pointer that had the latest event.
class InputSystem : public EngineSystem {
public:
    // With a record file, every pointer, key, text and focus event the frames
    // handle is written there as a script line of its frame.
    explicit InputSystem(World& world, const std::optional<std::filesystem::path>& recordFile = std::nullopt);
    ~InputSystem() override;
    const char* name() const override { return "input"; }

    // "Mouse X" / "Mouse Y": the pointer's movement this frame, 18 for a move
    // across the window's short side (0.025 a pixel at 720; Y positive
    // upward). "Horizontal" / "Vertical": arrows and WASD, -1, 0 or 1. An
    // unknown name reads 0 (logged once).
    float getAxis(std::string_view name) const;
    // The "Mouse X" / "Mouse Y" reading of one window pixel of movement.
    float axisPerPixel() const;
    float getAxisRaw(std::string_view name) const { return getAxis(name); }
    bool getKey(Key k) const { return held_[index(k)]; }           // held
    bool getKeyDown(Key k) const { return wentDown_[index(k)]; }   // went down this frame
    bool getKeyUp(Key k) const { return wentUp_[index(k)]; }       // went up this frame
    // Button 0 is the left mouse button or any finger; 1 right, 2 middle.
    bool getMouseButton(int button) const { return mouseButton(button, ButtonReading::Held); }
    bool getMouseButtonDown(int button) const { return mouseButton(button, ButtonReading::Down); }
    bool getMouseButtonUp(int button) const { return mouseButton(button, ButtonReading::Up); }
    glm::vec2 pointerPosition() const;  // window pixels, y down
    // A pointer has been seen since the world began (before that its position reads 0, 0).
    bool pointerKnown() const { return readingPointer() != nullptr; }
    // A pointer is down on an object of the world (a puck), not on the UI.
    bool holdsWorldObject() const;
    int currentPointerId() const;

    // Queued and handled at the start of the next frame, exactly like real events.
    void injectPointer(int pointerId, PointerPhase phase, glm::vec2 windowPixels);
    void injectKey(Key key, bool down);
    void injectText(std::string text);
    void injectFocusLost();
    // The window's mouse (in drawable pixels), finger, key and text events; they are also recorded.
    void handleWindowEvent(const SDL_Event& event);
    // The UI sees every pointer press first (see pointer_router.h); nullptr removes it.
    void setUiHandler(UiPointerHandler* handler) { ui_ = handler; }
    UiPointerHandler* uiHandler() const { return ui_; }

    void setCapture(InputCapture* capture) { capture_ = capture; }  // nullptr removes it

    // A replay of a recording: the window's pointers, keys and focus are not
    // taken (the recording's are), and built-in players only watch.
    void setReplaying(bool replaying) { replaying_ = replaying; }
    bool replaying() const { return replaying_; }
    // With a record file: a line of this frame (its time step, a scripted advert's answer).
    void recordLine(Json line);

    void processInput() override;
    bool scriptEvent(const Json& event) override;

private:
    void scriptPointer(const Json& event, LoadContext& place);
    void scriptKey(const Json& event, LoadContext& place);
    enum class ButtonReading { Held, Down, Up };
    struct QueuedEvent {
        enum class Kind { Pointer, Key, Text, Button, FocusLost } kind = Kind::Pointer;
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

    bool mouseButton(int button, ButtonReading reading) const;
    void realPointer(int pointerId, PointerPhase phase, glm::vec2 windowPixels);
    void realKey(int sdlKeycode, bool down, bool repeat);
    void realMouseButton(int button, bool down);  // 1 right, 2 middle
    void realFocusLost();
    void fingerEvent(long long fingerId, glm::vec2 normalised, PointerPhase phase);
    // A finger's pointer id: 1 + the lowest free slot while pressing; -1 for an unknown finger.
    int pointerForFinger(long long fingerId, bool pressing);
    void queueKey(Key key, int sdlKeycode, bool down, bool repeat);
    void handle(const QueuedEvent& e);
    void pointerEvent(int id, PointerPhase phase, glm::vec2 position);
    void keyEvent(Key key, int sdlKeycode, bool down, bool repeat);
    void press(int id, Pointer& p);
    void sendToTarget(int id, const Pointer& p, void (Behaviour::*callback)());
    void record(const Json& line);
    void recordEvent(const QueuedEvent& e);
    const Pointer* readingPointer() const;

    World& world_;
    UiPointerHandler* ui_ = nullptr;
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
    bool replaying_ = false;
    mutable std::set<std::string, std::less<>> unknownAxes_;
};

}  // namespace gs
