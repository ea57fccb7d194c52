#include "controls/player_controller.h"

#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/data/component_registry.h"
#include "platform/input/input.h"

GS_COMPONENT(PlayerController);

void PlayerController::start() {
    _rigidbody = getComponent<gs::Rigidbody2D>();
    if (!_rigidbody) gs::log::warning("Error initializing the player.Rigidbody not found!");
}

void PlayerController::update() {
    gs::Rigidbody2D* body = _rigidbody.get();
    if (!body) return;
    const glm::vec2 axes{gs::Input::getAxis("Horizontal"), gs::Input::getAxis("Vertical")};
    body->movePosition(glm::vec2(transform().position()) + axes * Speed * gs::clock().deltaTime);
}
