/*
 * Follows each pointer from press to release and settles at the press which objects its events go
 * to. pointerDown finds the target and records its handlers for down, click and drag; pointerMove
 * turns enough movement into a drag; pointerUp removes the record and sends the closing events.
 * Callbacks run in between and may change the scene, so handlers are held as references and
 * checked before use. Typed text and keys bypass all this and go to the focused input field.
 */
#include "platform/ui/ui_pointer_router.h"

#include <SDL.h>

#include "platform/core/world.h"
#include "platform/physics/physics_shape.h"
#include "platform/physics/picking.h"
#include "platform/ui/event_system.h"
#include "platform/ui/input_field.h"
#include "platform/ui/ui_handlers.h"
#include "platform/ui/ui_raycast.h"

namespace gs {

GameObject* UiPointerRouter::hit(glm::vec2 screenPixels, ShapeUnderPress& under) const {
    if (GameObject* ui = raycastUi(world_, screenPixels)) return ui;
    // World objects count only when they take UI events; plain shapes stay with input.
    PhysicsShape* shape = under.shape();
    GameObject* object = shape ? &shape->gameObject() : nullptr;
    // The handler may sit on a parent, yet the shape's own object is returned: callers look up the
    // handler of each event from there. A null object gives no handler and so nullptr.
    return uiEventHandler(object, {UiEvent::pointerDown, UiEvent::pointerClick, UiEvent::beginDrag}) ? object : nullptr;
}

PointerEvent UiPointerRouter::event(int id, const Pointer& p, glm::vec2 position) {
    // The third value is the step since the last position: from (10, 10) to (14, 9) it is (4, -1).
    return PointerEvent{id, position, position - p.lastPosition, p.pressPosition};
}

bool UiPointerRouter::dragging(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it != pointers_.end() && it->second.dragging;
}

bool UiPointerRouter::pointerDown(int id, glm::vec2 position) {
    ShapeUnderPress under(world_, position);
    return pointerDown(id, position, under);
}

bool UiPointerRouter::pointerDown(int id, glm::vec2 position, ShapeUnderPress& under) {
    // A second press without a release first finishes the old one, so its handlers still get their
    // closing events before the record is replaced.
    if (pointers_.count(id)) {
        pointerUp(id, pointers_[id].lastPosition);
        under.forget();  // its callbacks may have moved shapes
    }
    GameObject* target = hit(position, under);
    // The focused field is compared with this click handler, not with the graphic that was hit, so
    // a press on a child whose clicks go to the field's object keeps the edit going.
    GameObject* clickTarget = target ? uiEventHandler(target, UiEvent::pointerClick) : nullptr;
    // Pressing anywhere but the focused field ends its edit, which may move or remove shapes.
    if (InputField* field = InputField::focusedField(world_); field && &field->gameObject() != clickTarget) {
        field->endEdit();
        under.forget();
    }
    // No record is made here, so later moves and the release of this pointer are ignored until its
    // next press.
    if (!target) return false;
    Pointer& p = pointers_[id];
    p.pressPosition = p.lastPosition = position;
    p.down = uiEventHandler(target, UiEvent::pointerDown);
    p.click = clickTarget;
    p.drag = uiEventHandler(target, UiEvent::beginDrag);
    if (GameObject* down = p.down.get()) sendUiEvent(*down, UiEvent::pointerDown, event(id, p, position));
    return true;
}

void UiPointerRouter::pointerMove(int id, glm::vec2 position) {
    auto it = pointers_.find(id);
    if (it == pointers_.end()) return;
    Pointer& p = it->second;
    GameObject* drag = p.drag.get();
    // Distance is measured from the press, not from the last move, so slow movement adds up. With
    // a threshold of 10, a press at (100, 100) becomes a drag at (106, 108), which is exactly 10
    // away.
    if (drag && !p.dragging && glm::length(position - p.pressPosition) >= static_cast<float>(dragThreshold(world_))) {
        p.dragging = true;
        p.click = nullptr;  // a drag is never a click
        sendUiEvent(*drag, UiEvent::beginDrag, event(id, p, position));
    }
    if (p.dragging)
        if (GameObject* d = p.drag.get()) sendUiEvent(*d, UiEvent::drag, event(id, p, position));
    // The callbacks may have ended this pointer (a scene change); look it up again.
    if (auto again = pointers_.find(id); again != pointers_.end()) again->second.lastPosition = position;
}

void UiPointerRouter::pointerUp(int id, glm::vec2 position) {
    auto it = pointers_.find(id);
    if (it == pointers_.end()) return;
    // Copied and erased before any callback runs, so a callback that resets the router or presses
    // again cannot disturb this release.
    const Pointer p = it->second;
    pointers_.erase(it);
    const PointerEvent e = event(id, p, position);
    if (GameObject* down = p.down.get()) sendUiEvent(*down, UiEvent::pointerUp, e);
    if (GameObject* click = p.click.get()) {
        // The hit test runs after onPointerUp, on the scene as that callback left it. What counts
        // is the click handler, so releasing on another child of the same button is still a click.
        ShapeUnderPress shapeUnder(world_, position);
        GameObject* under = hit(position, shapeUnder);
        if (under && uiEventHandler(under, UiEvent::pointerClick) == click) sendUiEvent(*click, UiEvent::pointerClick, e);
    }
    if (p.dragging)
        if (GameObject* d = p.drag.get()) sendUiEvent(*d, UiEvent::endDrag, e);
}

void UiPointerRouter::textInput(const std::string& utf8) {
    if (InputField* field = InputField::focusedField(world_)) field->typeText(utf8);
}

void UiPointerRouter::keyDown(int key) {
    InputField* field = InputField::focusedField(world_);
    if (!field) return;
    if (key == SDLK_BACKSPACE) field->backspace();
    if (key == SDLK_TAB) field->focusNext();
    if (key == SDLK_RETURN || key == SDLK_KP_ENTER) field->endEdit();
}

}  // namespace gs
