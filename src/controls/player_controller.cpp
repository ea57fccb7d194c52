/*
 * Each frame update turns the input into one target position for the 2D body. A held pointer is
 * first expressed as axis values by towardTouch, so keys and touch share the same scaling by Speed
 * and frame time.
 */
#include "controls/player_controller.h"

#include <glm/geometric.hpp>

#include "platform/camera/camera.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/data/component_table.h"
#include "platform/input/input_system.h"

GS_COMPONENT(PlayerController);

void PlayerController::start() {
    _rigidbody = getComponent<gs::Rigidbody2D>();
    if (!_rigidbody) log().warning("Error initializing the player.Rigidbody not found!");
}

// A finger or the mouse held down with no key pressed: toward the point under
// it, at Speed, stopping there.
std::optional<glm::vec2> PlayerController::towardTouch(glm::vec2 here) const {
    if (input().getAxis("Horizontal") != 0.0f || input().getAxis("Vertical") != 0.0f || !input().getMouseButton(0)) return std::nullopt;
    const glm::vec2 pointer(gs::mainCameraView(world()).screenToWorld(glm::vec3(input().pointerPosition(), 0.0f)));
    const float step = Speed * clock().deltaTime;
    const glm::vec2 toward = pointer - here;
    const float distance = glm::length(toward);
    if (step <= 0.0f || distance < 1e-4f) return glm::vec2(0.0f);
    // Beyond one step this is a plain direction; nearer, a fraction that update's scaling turns
    // back into the distance left: with a step of 0.5 and 0.2 to go, 0.4 * 0.5 = 0.2.
    return distance > step ? toward / distance : toward / step;
}

void PlayerController::update() {
    gs::Rigidbody2D* body = _rigidbody.get();
    if (!body) return;
    const glm::vec2 here(transform().position());
    const glm::vec2 axes = towardTouch(here).value_or(glm::vec2(input().getAxis("Horizontal"), input().getAxis("Vertical")));
    // The body still being exactly where the last move was asked means that move is outstanding,
    // so this one continues from its target.
    const glm::vec2 from = pending_ && here == seenAt_ ? pendingTarget_ : here;
    pendingTarget_ = from + axes * Speed * clock().deltaTime;
    seenAt_ = here;
    pending_ = true;
    body->movePosition(pendingTarget_);
}
