#include "controls/rope_slef_movement_control.h"

#include <cmath>

#include "platform/core/time.h"
#include "platform/data/component_table.h"

GS_COMPONENT(RopeSlefMovementControl);

namespace {
constexpr float kSwingSpeed = 2.0f;  // units a second at the middle of a swing
}  // namespace

// Time runs on without a rope too.
void RopeSlefMovementControl::update() {
    elapsedTime += clock().deltaTime;
    if (gs::Rigidbody2D* body = firstBody()) body->setVelocity({kSwingSpeed * std::sin(elapsedTime), 0.0f});
}
