/*
 * Turns queued input events into per-frame key, button and pointer state and into callbacks on
 * scene objects. The real and injected sources only append to a queue; processInput, meant to run
 * once a frame, clears the previous frame's edges and handles the queue in order. Keys and
 * pointers are offered to the capture hook first; a pointer press then goes to the UI, and to the
 * object under it if the UI declines. During a replay real pointer, key and focus events are
 * dropped on entry, so they cannot mix with the injected ones.
 */
#include "platform/input/input_system.h"

#include <algorithm>

#include "platform/camera/camera.h"
#include "platform/core/guard.h"
#include "platform/core/log.h"
#include "platform/core/screen.h"
#include "platform/core/world.h"
#include "platform/core/world_events.h"
#include "platform/data/checked_read.h"
#include "platform/physics/physics_shape.h"
#include "platform/physics/picking.h"

namespace gs {

namespace {
// "Mouse X" / "Mouse Y" read a move across the window's short side as this
// much, whatever the window's size: on a phone and on a desktop the same share
// of the screen turns a pulled puck by the same angle (90 degrees at 5 a unit).
constexpr float kAxisAcrossShortSide = 18.0f;

const char* phaseName(PointerPhase phase) {
    switch (phase) {
        case PointerPhase::Down: return "down";
        case PointerPhase::Up: return "up";
        case PointerPhase::Move: break;
    }
    return "move";
}

// A scripted line as it reads, cut short for the log.
std::string shortText(const Json& line) {
    const std::string text = line.dump();
    return text.size() > 120 ? text.substr(0, 120) + "..." : text;
}

std::optional<PointerPhase> phaseNamed(const std::string& name) {
    if (name == "down") return PointerPhase::Down;
    if (name == "move") return PointerPhase::Move;
    if (name == "up") return PointerPhase::Up;
    return std::nullopt;
}
}  // namespace

InputSystem::InputSystem(World& world, const std::optional<std::filesystem::path>& recordFile) : world_(world) {
    if (!recordFile) return;
    // A null recording_ means recording is off, and a file that cannot be opened is brought back
    // to that same state, so later code tests only the pointer.
    recording_ = std::make_unique<std::ofstream>(*recordFile);
    if (!*recording_) {
        world_.log().error("INPUT: cannot write the record file {}", recordFile->string());
        recording_.reset();
    }
}

InputSystem::~InputSystem() = default;

// Nothing changes until processInput handles the queue; events injected in one frame keep their
// order.
void InputSystem::injectPointer(int pointerId, PointerPhase phase, glm::vec2 windowPixels) {
    QueuedEvent e;
    e.kind = QueuedEvent::Kind::Pointer;
    e.id = pointerId;
    e.phase = phase;
    e.position = windowPixels;
    queue_.push_back(std::move(e));
}

void InputSystem::injectKey(Key key, bool down) { queueKey(key, sdlKeycodeOf(key), down, false); }

void InputSystem::queueKey(Key key, int sdlKeycode, bool down, bool repeat) {
    QueuedEvent e;
    e.kind = QueuedEvent::Kind::Key;
    e.key = key;
    e.sdlKeycode = sdlKeycode;
    e.down = down;
    e.repeat = repeat;
    queue_.push_back(std::move(e));
}

void InputSystem::injectFocusLost() {
    QueuedEvent e;
    e.kind = QueuedEvent::Kind::FocusLost;
    queue_.push_back(std::move(e));
}

void InputSystem::realFocusLost() {
    if (!replaying_) injectFocusLost();
}

void InputSystem::injectText(std::string text) {
    QueuedEvent e;
    e.kind = QueuedEvent::Kind::Text;
    e.text = std::move(text);
    queue_.push_back(std::move(e));
}

void InputSystem::realPointer(int pointerId, PointerPhase phase, glm::vec2 windowPixels) {
    if (!replaying_) injectPointer(pointerId, phase, windowPixels);
}

// Key::None is not filtered out here: keyEvent leaves the game's key state alone for it but still
// hands the SDL keycode to the UI.
void InputSystem::realKey(int sdlKeycode, bool down, bool repeat) {
    const Key key = keyFromSdl(sdlKeycode);
    if (!replaying_) queueKey(key, sdlKeycode, down, repeat);
}

// These events feed the button arrays, which mouseButton reads for buttons other than 0; presses
// that hit objects travel as pointer events instead.
void InputSystem::realMouseButton(int button, bool down) {
    QueuedEvent e;
    e.kind = QueuedEvent::Kind::Button;
    e.id = button;
    e.down = down;
    queue_.push_back(std::move(e));
}

// Every event the frame handles, whoever made it (a window, a script, a
// built-in player), with the frame it belongs to: a replay delivers it there.
void InputSystem::recordEvent(const QueuedEvent& e) {
    Json line{{"t", world_.time().unscaledTime}, {"frame", world_.time().frameCount}};
    switch (e.kind) {
        case QueuedEvent::Kind::Pointer:
            line["pointer"] = phaseName(e.phase);
            line["x"] = e.position.x;
            line["y"] = e.position.y;
            // Pointer 0 is left out because scriptPointer assumes id 0 when a line has none.
            if (e.id != 0) line["id"] = e.id;
            break;
        case QueuedEvent::Kind::Key:
            // Neither kind changes the game's key state, and scriptKey would refuse a line without
            // a known key.
            if (e.key == Key::None || e.repeat) return;
            line["key"] = keyName(e.key);
            line["phase"] = e.down ? "down" : "up";
            break;
        case QueuedEvent::Kind::Text: line["text"] = e.text; break;
        case QueuedEvent::Kind::FocusLost: line["focus"] = "lost"; break;
        // scriptEvent has no line form for a button, so this returns before anything is written.
        case QueuedEvent::Kind::Button: return;
    }
    record(line);
}

void InputSystem::recordLine(Json line) {
    if (!recording_) return;
    line["t"] = world_.time().unscaledTime;
    line["frame"] = world_.time().frameCount;
    record(line);
}

void InputSystem::record(const Json& line) {
    // Flushing after each line keeps what was recorded so far in the file if the program ends
    // abruptly.
    if (recording_) *recording_ << line.dump() << "\n" << std::flush;
}

// Gives a pressing finger the lowest free id from 1 up, since 0 is the mouse: with 1 and 3 taken,
// a new finger gets 2. A known finger keeps its id, and an unknown one that is not pressing gets
// -1.
int InputSystem::pointerForFinger(long long fingerId, bool pressing) {
    if (auto it = fingerSlots_.find(fingerId); it != fingerSlots_.end()) return it->second;
    if (!pressing) return -1;
    int id = 1;
    while (std::any_of(fingerSlots_.begin(), fingerSlots_.end(), [id](const auto& slot) { return slot.second == id; })) ++id;
    fingerSlots_[fingerId] = id;
    return id;
}

// True means the line was an input line, even if it was faulty and only logged; false leaves it to
// the caller. "text" is tested first, then "focus", then "pointer" and "key".
bool InputSystem::scriptEvent(const Json& event) {
    if (event.contains("text") && event["text"].is_string()) {
        injectText(event["text"].get<std::string>());
        return true;
    }
    if (event.contains("focus")) {
        if (event["focus"] == "lost")
            injectFocusLost();
        else
            world_.log().error("INPUT: scripted line {}: \"focus\" is \"lost\"", shortText(event));
        return true;
    }
    const bool pointer = event.contains("pointer");
    if (!pointer && !event.contains("key")) return false;
    LoadContext place = placeIn("scripted line " + shortText(event));
    // The readers report faults by throwing DataError, so catching it here costs one line and not
    // the rest of the script.
    try {
        if (pointer)
            scriptPointer(event, place);
        else
            scriptKey(event, place);
    } catch (const DataError& e) {
        world_.log().error("INPUT: {}", e.what());
    }
    return true;
}

void InputSystem::scriptPointer(const Json& event, LoadContext& place) {
    std::string phaseName;
    readField(event, "pointer", phaseName, place);
    const auto phase = phaseNamed(phaseName);
    // The code below dereferences phase without another test, so it relies on fail() not
    // returning.
    if (!phase) place.fail("\"pointer\" is down, move or up");
    int id = 0;
    readField(event, "id", id, place);
    // A screen point, or a table point seen through the main camera; a few screens beyond the edges at most.
    constexpr float kFarthest = 1e6f;
    glm::vec2 at{0.0f};
    glm::vec2 table{0.0f};
    if (readField(event, "x", at.x, place) && readField(event, "y", at.y, place)) {
    } else if (readField(event, "wx", table.x, place) && readField(event, "wy", table.y, place)) {
        // The table point lies in the plane z = 0 and is projected with the camera as it stands
        // when the line is read, not when the event is handled.
        at = glm::vec2(mainCameraView(world_).worldToScreen({table.x, table.y, 0.0f}));
    } else {
        place.fail("a pointer line needs \"x\",\"y\" or \"wx\",\"wy\"");
    }
    // Written as a negated "within range" test so that NaN, for which every such comparison is
    // false, is refused too.
    if (!(std::abs(at.x) <= kFarthest && std::abs(at.y) <= kFarthest)) place.fail("the point lies far off the screen");
    injectPointer(id, *phase, at);
}

void InputSystem::scriptKey(const Json& event, LoadContext& place) {
    std::string name;
    readField(event, "key", name, place);
    const Key key = keyNamed(name);
    if (key == Key::None) place.fail("no known key '" + name + "'");
    std::string phase;
    readField(event, "phase", phase, place);
    if (phase != "" && phase != "down" && phase != "up") place.fail("\"phase\" is down or up");
    // Without a phase the key is tapped: down and up in the same frame.
    if (phase != "up") injectKey(key, true);
    // A tap leaves both edges visible for the frame: keyEvent sets wentDown_ and then wentUp_, and
    // held_ ends false.
    if (phase != "down") injectKey(key, false);
}

void InputSystem::processInput() {
    wentDown_.fill(false);
    wentUp_.fill(false);
    buttonDown_.fill(false);
    buttonUp_.fill(false);
    // A released finger stays for the frame of its release so that its last position and release
    // flag can be read. This must run before the loop below clears that flag. The mouse entry is
    // kept, and with it the last position.
    std::erase_if(pointers_, [](const auto& entry) { return entry.first != 0 && entry.second.releasedThisFrame; });
    for (auto& [id, p] : pointers_) {
        p.delta = glm::vec2(0.0f);
        p.pressedThisFrame = false;
        p.releasedThisFrame = false;
    }
    std::vector<QueuedEvent> events;
    // Taking the queue away first means that events injected by a callback wait for the next frame
    // and cannot disturb the loop over this one.
    events.swap(queue_);
    for (const QueuedEvent& e : events) handle(e);
    // Every later frame of a world press is a drag frame, moved or not.
    for (auto& [id, p] : pointers_)
        if (p.held && !p.heldByUi && !p.pressedThisFrame) sendToTarget(id, p, &Behaviour::onMouseDrag);
}

void InputSystem::handle(const QueuedEvent& e) {
    // Recorded before handling, so events that the capture hook swallows are in the recording as
    // well.
    if (recording_) recordEvent(e);
    switch (e.kind) {
        case QueuedEvent::Kind::Pointer: pointerEvent(e.id, e.phase, e.position); break;
        case QueuedEvent::Kind::Key: keyEvent(e.key, e.sdlKeycode, e.down, e.repeat); break;
        case QueuedEvent::Kind::Text:
            if (ui_) ui_->textInput(e.text);
            break;
        case QueuedEvent::Kind::FocusLost: WorldEvents<FocusLost>::raise(world_, {}); break;
        case QueuedEvent::Kind::Button: {
            // A negative id becomes a huge unsigned value, so the one comparison below rejects
            // both ends.
            const auto b = static_cast<size_t>(e.id);
            if (b >= buttonHeld_.size()) break;
            (e.down ? buttonDown_ : buttonUp_)[b] = true;
            buttonHeld_[b] = e.down;
            break;
        }
    }
}

// The release of a key the game saw go down bypasses the capture hook; otherwise a hook that
// opened in between could swallow it and leave held_ stuck at true.
void InputSystem::keyEvent(Key key, int sdlKeycode, bool down, bool repeat) {
    const bool heldByGame = key != Key::None && held_[index(key)];
    if (capture_ && !(heldByGame && !down) && capture_->captureKey(key, down)) return;
    if (key != Key::None && !repeat) {
        // Edges are set only on a real change: a second "down" of a held key, or an "up" of a key
        // that is not held, sets none.
        if (down && !held_[index(key)]) wentDown_[index(key)] = true;
        if (!down && held_[index(key)]) wentUp_[index(key)] = true;
        held_[index(key)] = down;
    }
    // Repeats are passed on here, though the game state above ignores them.
    if (down && ui_) ui_->keyDown(sdlKeycode);
}

void InputSystem::pointerEvent(int id, PointerPhase phase, glm::vec2 position) {
    Pointer& p = pointers_[id];
    // The hook is offered a pointer it already owns or one the game is not holding. A press that
    // began in the game therefore also ends there.
    if (capture_ && (capturedPointers_.count(id) || !p.held)) {
        if (capture_->capturePointer(id, phase, position)) {
            if (phase == PointerPhase::Down) capturedPointers_.insert(id);
            if (phase == PointerPhase::Up) capturedPointers_.erase(id);
            return;
        }
        // Once the hook declines an event, the pointer is no longer counted as captured and the
        // event goes on to the game.
        capturedPointers_.erase(id);
    }
    latestPointer_ = id;
    UiPointerHandler* ui = ui_;
    if (phase == PointerPhase::Down) {
        if (p.held) return;  // a second press of a held pointer
        // The jump to the press point is left out of delta, so a finger landing somewhere new does
        // not read as axis movement.
        p.position = position;
        p.held = true;
        p.pressedThisFrame = true;
        press(id, p);
        return;
    }
    // Several moves in a frame add up: from (10, 10) to (14, 10) and then (13, 12) gives a delta
    // of (3, 2).
    p.delta += position - p.position;
    p.position = position;
    if (phase == PointerPhase::Move) {
        // The UI hears moves of presses it holds and of pointers that are not pressed. Drags of
        // world objects are sent once a frame at the end of processInput instead.
        if (ui && (p.heldByUi || !p.held)) ui->pointerMove(id, position);
        return;
    }
    // A release without a press the game accepted updates the position but sends no callback and
    // sets no edge.
    if (!p.held) return;
    p.held = false;
    p.releasedThisFrame = true;
    if (p.heldByUi) {
        p.heldByUi = false;
        if (ui) ui->pointerUp(id, position);
    } else {
        sendToTarget(id, p, &Behaviour::onMouseUp);
    }
    p.target = nullptr;
    p.bodyTarget = nullptr;
}

// The UI gets the first say and is given the shape lookup to decide with. A press it takes leaves
// the targets unset, so no object receives callbacks for it; a press on nothing is still held but
// has no target.
void InputSystem::press(int id, Pointer& p) {
    ShapeUnderPress under(world_, p.position);
    if (ui_ && ui_->pointerDown(id, p.position, under)) {
        p.heldByUi = true;
        return;
    }
    PhysicsShape* shape = under.shape();
    if (!shape) return;
    p.target = &shape->gameObject();
    // The body's object is kept only when it differs from the shape's, or its components would
    // receive each callback twice.
    p.bodyTarget = &shape->bodyObject() != &shape->gameObject() ? &shape->bodyObject() : nullptr;
    sendToTarget(id, p, &Behaviour::onMouseDown);
}

void InputSystem::sendToTarget(int id, const Pointer& p, void (Behaviour::*callback)()) {
    const int saved = callbackPointer_;
    // While the callback runs, the input readings are those of this pointer. The saved value is
    // put back afterwards so that a nested call returns to the outer pointer.
    callbackPointer_ = id;
    for (GameObject* object : {p.target.get(), p.bodyTarget.get()}) {
        if (!object || !object->activeInHierarchy()) continue;
        const auto& components = object->components();
        // Indexing and reading the size anew each round tolerates a callback that adds components,
        // which could invalidate iterators.
        for (size_t i = 0; i < components.size(); ++i) {
            Behaviour* c = components[i].get();
            if (!c->destroyed() && c->isActiveAndEnabled()) guarded(*c, "pointer event", [&] { (c->*callback)(); });
        }
    }
    callbackPointer_ = saved;
}

// Null until the pointer has had an event, and again once a lifted finger's entry is dropped;
// position and mouse axes then read 0.
const InputSystem::Pointer* InputSystem::readingPointer() const {
    const auto it = pointers_.find(currentPointerId());
    return it == pointers_.end() ? nullptr : &it->second;
}

// Presses held by the UI have no target and so do not count.
bool InputSystem::holdsWorldObject() const {
    for (const auto& [id, p] : pointers_)
        if (p.held && p.target) return true;
    return false;
}

int InputSystem::currentPointerId() const { return callbackPointer_ >= 0 ? callbackPointer_ : latestPointer_; }

glm::vec2 InputSystem::pointerPosition() const {
    const Pointer* p = readingPointer();
    return p ? p->position : glm::vec2(0.0f);
}

// In a window of 1800 by 900 this is 18 / 900 = 0.02, so a move of 450 pixels reads as 9. The
// lower bound of 1 prevents a division by zero.
float InputSystem::axisPerPixel() const {
    const Screen& screen = screenOf(world_);
    return kAxisAcrossShortSide / static_cast<float>(std::max(1, std::min(screen.width, screen.height)));
}

float InputSystem::getAxis(std::string_view name) const {
    const auto pressed = [this](Key a, Key b) { return getKey(a) || getKey(b) ? 1.0f : 0.0f; };
    if (name == "Mouse X" || name == "Mouse Y") {
        const Pointer* p = readingPointer();
        if (!p) return 0.0f;
        // Window pixels run downward; the axis reads upward movement as positive.
        return name == "Mouse X" ? p->delta.x * axisPerPixel() : -p->delta.y * axisPerPixel();
    }
    // Two keys for the same direction still read 1, and opposite directions cancel: Right with A
    // gives 1 - 1 = 0.
    if (name == "Horizontal") return pressed(Key::Right, Key::D) - pressed(Key::Left, Key::A);
    if (name == "Vertical") return pressed(Key::Up, Key::W) - pressed(Key::Down, Key::S);
    // insert reports true only for a name not seen before, which limits the warning to once per
    // name.
    if (unknownAxes_.insert(std::string(name)).second) world_.log().warning("INPUT: there is no input axis '{}'", name);
    return 0.0f;
}

// Button 0 is answered from the pointers and not from the button arrays. Presses held by the UI
// count, while presses taken by the capture hook do not, as they never mark the pointer. Buttons
// outside the arrays read false.
bool InputSystem::mouseButton(int button, ButtonReading reading) const {
    if (button == 0) {
        // The left button and every finger.
        for (const auto& [id, p] : pointers_) {
            if (reading == ButtonReading::Held && p.held) return true;
            if (reading == ButtonReading::Down && p.pressedThisFrame) return true;
            if (reading == ButtonReading::Up && p.releasedThisFrame) return true;
        }
        return false;
    }
    if (button < 0 || button >= static_cast<int>(buttonHeld_.size())) return false;
    const auto b = static_cast<size_t>(button);
    return reading == ButtonReading::Held ? buttonHeld_[b] : (reading == ButtonReading::Down ? buttonDown_[b] : buttonUp_[b]);
}

}  // namespace gs
