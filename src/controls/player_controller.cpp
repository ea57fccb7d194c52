/*
 * Turns the axes into a kinematic target each frame, building on the previous target while the
 * body has not moved since it was asked for.
 */
#include "controls/player_controller.h"

#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/data/component_table.h"
#include "platform/input/input_system.h"

GS_COMPONENT(PlayerController);

void PlayerController::start() {
    _rigidbody = getComponent<gs::Rigidbody2D>();
    if (!_rigidbody) log().warning("Error initializing the player.Rigidbody not found!");
}

void PlayerController::update() {
    gs::Rigidbody2D* body = _rigidbody.get();
    if (!body) return;
    const glm::vec2 axes{input().getAxis("Horizontal"), input().getAxis("Vertical")};
    const glm::vec2 here(transform().position());
    // At Speed 1 with a full axis, two 0.01 s frames before a physics step ask for 0.01 and then
    // 0.02, not 0.01 twice.
    const glm::vec2 from = pending_ && here == seenAt_ ? pendingTarget_ : here;
    pendingTarget_ = from + axes * Speed * clock().deltaTime;
    seenAt_ = here;
    pending_ = true;
    body->movePosition(pendingTarget_);
}
