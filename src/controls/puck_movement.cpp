#include "controls/puck_movement.h"

#include "controls/glide_back.h"
#include "match/manager.h"
#include "match/puck_steps.h"
#include "platform/camera/camera.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/data/component_table.h"
#include "platform/input/input_system.h"

GS_COMPONENT(PuckMovement);

namespace {
constexpr float kHandedOnShare = 0.5f;
}  // namespace

void PuckMovement::awake() { rb2d = getComponent<gs::Rigidbody>(); }

// Also while it flies: the corridor holds and the depth stays 0.
void PuckMovement::update() {
    const glm::vec3 at = transform().position();
    transform().setPosition({puck_steps::clampTo(at.x, minXpos, maxXpos), at.y, 0.0f});
}

void PuckMovement::onMouseDown() {
    held = true;
    initialPosition = transform().position();
}

void PuckMovement::onMouseDrag() {
    gs::Camera* camera = gs::Camera::main(world());
    if (!camera) {
        need.reportMissing("a main camera");
        return;
    }
    const glm::vec3 pointer = camera->screenToWorld(glm::vec3(input().pointerPosition(), -camera->transform().position().z));
    transform().setPosition({pointer.x, pointer.y, 0.0f});
    need.setShown(arrow, "arrow", belowLine());
}

// A release exactly on the line launches, straight up whatever the puck's turn.
void PuckMovement::onMouseUp() {
    held = false;
    need.setShown(arrow, "arrow", false);
    if (!belowLine()) {
        transform().setPosition(initialPosition);
        return;
    }
    log().info("Ddd");
    hittedForce = applyingForce;
    if (gs::Rigidbody* body = need(rb2d, "rb2d")) body->addImpulse(glm::vec3(0.0f, 1.0f, 0.0f) * applyingForce);
}

// Each handler overwrites the other puck's strength with half its own, so
// two pucks meeting end up depending on whose handler runs first.
void PuckMovement::onCollisionEnter(gs::GameObject& other) {
    if (!other.compareTag("token")) return;
    auto* puck = other.getComponent<PuckMovement>();
    if (!puck) return;
    puck->hittedForce = hittedForce * kHandedOnShare;
    if (auto* body = other.getComponent<gs::Rigidbody>())
        body->addForce(glm::vec3(0.0f, 0.0f, 1.0f) * puck->hittedForce * clock().deltaTime);
}

// A puck carried onto a pad by hand counts nothing: only shots score.
void PuckMovement::onTriggerEnter2D(gs::GameObject& other) {
    if (!other.compareTag("additioner") || held) return;
    if (gs::Rigidbody* body = need(rb2d, "rb2d")) body->setVelocity(glm::vec3(0.0f));
    if (Manager* m = need(Manager::instance, "Manager.instance")) playerPlaying ? m->addCurrentScore() : m->removeCurrentScore();
}

void PuckMovement::MoveBackToInitialPosition() {
    startRoutine(glideBack(transform(), initialPosition, time, distanceCoverd, speed));
}
