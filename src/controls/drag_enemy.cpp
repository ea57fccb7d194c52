#include "controls/drag_enemy.h"

#include "controls/glide_back.h"
#include "match/drag_object.h"
#include "match/puck_steps.h"
#include "match/sling_shot_enemy.h"
#include "platform/camera/camera.h"
#include "platform/core/time.h"
#include "platform/data/component_table.h"
#include "platform/input/input_system.h"

GS_COMPONENT(DragEnemy);

namespace {
constexpr float kBandContactCut = 12.0f;   // the band takes this share of the strength first
constexpr float kAnyContactCut = 6.0f;     // then every contact that is not a puck
constexpr float kHandedOnShare = 0.5f;     // to an arcade puck that is hit
}  // namespace

void DragEnemy::awake() {
    renderer = getComponent<gs::SpriteRenderer>();
    selfCollider = getComponent<gs::SphereCollider>();
    rb2d = getComponent<gs::Rigidbody>();
}

void DragEnemy::start() {
    slingBound = rotationSet = false;
    scanPos = transform().position();
}

void DragEnemy::onMouseDown() {
    if (gs::SpriteRenderer* picture = renderer.get()) layerNum = picture->sortingOrder;
    if (!puck_steps::notePress(transform(), scanPos, initialPosition, screenPoint)) need.reportMissing("a main camera");
    if (SlingShotEnemy* band = farBand()) puck_steps::showAimDots(*band);
}

void DragEnemy::onMouseDrag() {
    const std::optional<glm::vec3> pointer = puck_steps::pointOnDragPlane(world(), input().pointerPosition(), screenPoint);
    if (!pointer) {
        need.reportMissing("a main camera");
        return;
    }
    curPosition = *pointer;
    SlingShotEnemy* band = farBand();
    if (!slingBound) {
        puck_steps::showIndicator(gameObject(), 0, false);
        if (band) band->holdRest();
        puck_steps::dragWithin(transform(), curPosition, minXpos, maxXpos, minYpos, maxYpos);
        return;
    }
    // The aim starts straight in world terms, whatever the puck's parent.
    if (!rotationSet) {
        transform().setRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        rotationSet = true;
    }
    if (band) band->hold(gameObject());
    puck_steps::showIndicator(gameObject(), 0, true);
    puck_steps::pullTo(transform(), puck_steps::clampTo(curPosition.y, minYpos, maxYpos));
    puck_steps::aim(transform(), input().getAxis("Mouse X"), /*mirrored=*/true);
}

void DragEnemy::onMouseUp() {
    if (SlingShotEnemy* band = farBand()) band->holdRest();
    if (puck_steps::release(*this, {slingBound, rotationSet, hittedForce, applyingForce, initialPosition}))
        if (gs::Rigidbody* body = need(rb2d, "rb2d")) body->addImpulse(-transform().up() * applyingForce);
    puck_steps::showIndicator(gameObject(), 0, false);
}

void DragEnemy::ResetDirection() {
    if (SlingShotEnemy* band = farBand()) puck_steps::resetBand(*band);
}

void DragEnemy::MoveBackToInitialPosition() {
    startRoutine(glideBack(transform(), initialPosition, time, distanceCoverd, speed));
}

// Every contact but a puck's costs strength and pushes the puck back along
// its up direction; the band costs a twelfth first and then that sixth too.
void DragEnemy::onCollisionEnter(gs::GameObject& other) {
    if (other.compareTag("shot")) {
        slingBound = true;
        hittedForce /= kBandContactCut;
        pushAlongUp(hittedForce);
    }
    if (other.compareTag("token")) {
        passOnStrength(other);
        return;
    }
    hittedForce /= kAnyContactCut;
    pushAlongUp(hittedForce);
}

void DragEnemy::onCollisionExit(gs::GameObject& other) {
    if (other.compareTag("shot")) slingBound = false;
}

void DragEnemy::pushAlongUp(float strength) {
    if (gs::Rigidbody* body = need(rb2d, "rb2d")) body->addImpulse(transform().up() * strength);
}

// The other puck's own strength is overwritten, this one's is kept. The push
// acts into the table, along z, as the table game has it.
void DragEnemy::passOnStrength(gs::GameObject& arcadePuck) {
    auto* other = arcadePuck.getComponent<DragObject>();
    if (!other) return;
    other->hittedForce = hittedForce * kHandedOnShare;
    if (auto* body = arcadePuck.getComponent<gs::Rigidbody>())
        body->addForce(glm::vec3(0.0f, 0.0f, 1.0f) * other->hittedForce * clock().deltaTime);
}

SlingShotEnemy* DragEnemy::farBand() { return need(SlingShotEnemy::instance, "SlingShotEnemy.instance"); }
