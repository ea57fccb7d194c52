/*
 * Static front for game code that forwards each reading to the InputSystem returned by
 * inputSystem(). The pointer is fetched anew on each call, and when it is null the reading is
 * neutral: false, zero or the origin.
 */
#include "platform/input/input.h"

#include "platform/input/input_system.h"

namespace gs {

float Input::getAxis(std::string_view name) {
    const InputSystem* s = inputSystem();
    return s ? s->axis(name) : 0.0f;
}

bool Input::getKey(Key key) {
    const InputSystem* s = inputSystem();
    return s && s->key(key);
}

bool Input::getKeyDown(Key key) {
    const InputSystem* s = inputSystem();
    return s && s->keyDown(key);
}

bool Input::getKeyUp(Key key) {
    const InputSystem* s = inputSystem();
    return s && s->keyUp(key);
}

bool Input::getMouseButton(int button) {
    const InputSystem* s = inputSystem();
    // Held, Down and Up share one InputSystem method, and the reading argument selects which state
    // is returned.
    return s && s->mouseButton(button, InputSystem::ButtonReading::Held);
}

bool Input::getMouseButtonDown(int button) {
    const InputSystem* s = inputSystem();
    return s && s->mouseButton(button, InputSystem::ButtonReading::Down);
}

bool Input::getMouseButtonUp(int button) {
    const InputSystem* s = inputSystem();
    return s && s->mouseButton(button, InputSystem::ButtonReading::Up);
}

glm::vec2 Input::pointerPosition() {
    const InputSystem* s = inputSystem();
    return s ? s->pointerPosition() : glm::vec2(0.0f);
}

int Input::currentPointerId() {
    const InputSystem* s = inputSystem();
    // The fallback 0 is also the mouse's pointer id.
    return s ? s->currentPointerId() : 0;
}

}  // namespace gs
