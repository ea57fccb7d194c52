#include "match/drag_object.h"

#include "common/pref_keys.h"
#include "match/manager.h"
#include "match/puck_steps.h"
#include "match/sling_shot_manager.h"
#include "platform/camera/camera.h"
#include "platform/core/world.h"
#include "platform/data/component_table.h"
#include "platform/input/input_system.h"
#include "platform/physics/collider.h"
#include "platform/prefs/pref_store.h"

GS_COMPONENT(DragObject);

namespace {
constexpr float kPuckBounciness = 0.6f;
constexpr float kPuckDrag = 1.23f;
constexpr float kBonusCountDelay = 1.5f;
constexpr float kFreezeDelay = 0.3f;

}  // namespace

void DragObject::awake() { rb2d = getComponent<gs::Rigidbody>(); }

void DragObject::start() {
    played = draggingg = forceAdded = setKinematic = slingBound = rotationSet = false;
    if (gs::SphereCollider* shape = getComponent<gs::SphereCollider>()) shape->setBounciness(kPuckBounciness);
    if (gs::Rigidbody* body = need(rb2d, "rb2d")) body->setDrag(kPuckDrag);
    scanPos = transform().position();
}

void DragObject::update() {
    if (forceAdded) hideIndicators();
    // Frozen once the match is over, by score or by the clock, so the score shown stays the result.
    Manager* m = manager();
    if (m && !m->runTime && (m->gameOver || m->timeOver) && !setKinematic) {
        setKinematic = true;
        invoke("kinemticYes", kFreezeDelay);
    }
}

// Presses work whether or not the match clock runs.
void DragObject::onMouseDown() {
    forceAdded = false;
    if (!dragAble) return;
    if (Manager* m = manager(); m && m->bonus) draggingg = true;
    if (!puck_steps::notePress(transform(), scanPos, initialPosition, screenPoint)) need.reportMissing("a main camera");
    heldAt = transform().position();
    if (SlingShotManager* band = nearBand()) puck_steps::showAimDots(*band);
}

void DragObject::onMouseDrag() {
    if (!dragAble || played || puck_steps::clockStopped(*this)) return;
    if (Manager* m = manager(); m && m->bonus) draggingg = true;
    if (gs::GameObject* hint = tutorial.get()) hint->setActive(false);
    // The pointer is projected onto the plane through the puck's start position.
    const std::optional<glm::vec3> pointer = puck_steps::pointOnDragPlane(world(), input().pointerPosition(), screenPoint);
    if (!pointer) {
        need.reportMissing("a main camera");
        return;
    }
    curPosition = *pointer;
    // A puck in the hand carries no motion of its own: what the table's shapes
    // pushed it by while it was dragged into them does not bend the shot.
    if (gs::Rigidbody* body = rb2d.get()) body->setVelocity(glm::vec3(0.0f));
    SlingShotManager* band = nearBand();

    if (!slingBound) {
        showIndicator(0, false);
        if (band) band->holdRest();
        puck_steps::dragWithin(transform(), curPosition, minXpos, maxXpos, minYpos, maxYpos);
        heldAt = transform().position();
        return;
    }

    // A pull: the puck follows the pointer in y only and sideways movement aims.
    puck_steps::straightenOnce(transform(), rotationSet);
    if (band) band->hold(gameObject());
    showIndicator(enemy ? 1 : 0, true);
    const float lowest = enemy ? minYpos + puck_steps::kOpponentPuckLift : minYpos;
    puck_steps::pullTo(transform(), puck_steps::clampTo(curPosition.y, lowest, maxYpos));
    puck_steps::aim(transform(), input().getAxis("Mouse X"));
    heldAt = transform().position();
}

// The shot's strength does not depend on the pull; only the aim matters.
void DragObject::onMouseUp() {
    if (!dragAble || played) return;
    draggingg = false;
    Manager* m = manager();
    if (m && m->bonus) {
        // Counted whether or not it was shot: in a bonus level every release uses the puck up.
        played = true;
        invoke("offColl", kBonusCountDelay);
    }
    if (SlingShotManager* band = nearBand()) band->holdRest();
    if (puck_steps::release(*this, {slingBound, rotationSet, hittedForce, applyingForce, initialPosition})) {
        // From the hand, at rest, touching the band: what the band's shape pushed it by since the last
        // drag frame (farther the more physics steps a frame holds) neither moves nor bends the shot.
        transform().setPosition(launchPoint());
        if (gs::Rigidbody* body = need(rb2d, "rb2d")) {
            body->setVelocity(glm::vec3(0.0f));
            body->addImpulse(transform().up() * applyingForce);
        }
        if (m) m->whooshSOundlplay();
    }
    hideIndicators();
}

void DragObject::ResetDirection() {
    if (SlingShotManager* band = nearBand()) puck_steps::resetBand(*band);
}

void DragObject::onCollisionEnter(gs::GameObject& other) {
    if (other.compareTag("token"))
        if (Manager* m = manager()) m->collidingSound();
    if (puck_steps::isBand(other)) {
        slingBound = true;
        bandShape = &other;
    }
}

glm::vec3 DragObject::launchPoint() const {
    const gs::SphereCollider* shape = getComponent<gs::SphereCollider>();
    return puck_steps::offTheBand(heldAt, shape ? shape->radius : 0.0f, bandShape.get());
}

void DragObject::onCollisionExit(gs::GameObject& other) {
    if (puck_steps::isBand(other)) slingBound = false;
}

void DragObject::onTriggerEnter(gs::GameObject& other) {
    Manager* m = manager();
    if (other.compareTag("Player")) {
        if (!enemy && m) m->opponentSideSounterd();
        dragAble = false;
    }
    // In bonus levels only the scene value and leaving the far half make a puck draggable.
    if (other.compareTag("enemy") && !(m && m->bonus)) dragAble = true;
    if (other.compareTag("coin") && !draggingg) pickUpCoin(other);
}

void DragObject::onTriggerStay(gs::GameObject& other) {
    puck_steps::countWhileInside(other, enemy, {inPlayer, inEnemy, playerScoreAdded, enemyScoreAdded}, manager());
}

void DragObject::onTriggerExit(gs::GameObject& other) {
    if (other.compareTag("Player")) {
        dragAble = true;
        inPlayer = false;
    }
    if (other.compareTag("enemy")) inEnemy = false;
}

// Each coin is credited at once, whatever becomes of the match.
void DragObject::pickUpCoin(gs::GameObject& coin) {
    if (coin.destroyed()) return;  // another puck took it in the same step
    Manager* m = manager();
    if (m && m->coinsParticles) gs::instantiate(world(), m->coinsParticles, coin.transform().position(), coin.transform().rotation());
    if (m) m->coinSOund();
    prefs().addInt(PrefKey::totalCoins, 1);
    if (m) ++m->coinsCollected;
    coin.world().destroy(&coin);
}

void DragObject::kinemticYes() {
    if (gs::Rigidbody* body = need(rb2d, "rb2d")) body->setKinematic(true);
}

void DragObject::offColl() {
    if (Manager* m = manager()) m->addCurrentScore();
}

Manager* DragObject::manager() { return need(Manager::instance, "Manager.instance"); }

SlingShotManager* DragObject::nearBand() { return need(SlingShotManager::instance, "SlingShotManager.instance"); }

void DragObject::showIndicator(int index, bool shown) { puck_steps::showIndicator(gameObject(), index, shown); }

void DragObject::hideIndicators() { puck_steps::hideIndicators(gameObject()); }
