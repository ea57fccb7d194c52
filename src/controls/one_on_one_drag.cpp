#include "controls/one_on_one_drag.h"

#include "match/manager.h"
#include "match/puck_steps.h"
#include "match/sling_shot_band.h"
#include "platform/camera/camera.h"
#include "platform/data/component_table.h"
#include "platform/input/input_system.h"

GS_COMPONENT(oneOnOneDrag);

void oneOnOneDrag::awake() { rb2d = getComponent<gs::Rigidbody>(); }

// The puck's bounciness and drag stay as the scene sets them.
void oneOnOneDrag::start() {
    slingBound = rotationSet = false;
    scanPos = transform().position();
}

// Either player may press: presses in both halves show the near band's dots.
void oneOnOneDrag::onMouseDown() {
    if (!dragAble) return;
    if (!puck_steps::notePress(transform(), scanPos, initialPosition, screenPoint)) need.reportMissing("a main camera");
    if (SlingShotBand* band = bands.nearBand()) puck_steps::showAimDots(*band);
}

void oneOnOneDrag::onMouseDrag() {
    if (!dragAble || puck_steps::clockStopped(*this)) return;
    const std::optional<glm::vec3> pointer = puck_steps::pointOnDragPlane(world(), input().pointerPosition(), screenPoint);
    if (!pointer) {
        need.reportMissing("a main camera");
        return;
    }
    curPosition = *pointer;

    if (!slingBound) {
        puck_steps::showIndicator(gameObject(), 0, false);
        bands.letGo(inEnemy, inPlayer);
        const YRange here = yLimitsWhereItLies();
        puck_steps::dragWithin(transform(), curPosition, minXpos, maxXpos, here.min, here.max);
        return;
    }

    puck_steps::straightenOnce(transform(), rotationSet);
    float y = 0.0f;
    if (inEnemy) {
        puck_steps::showIndicator(gameObject(), enemy ? 1 : 0, true);
        if (SlingShotBand* band = bands.nearBand()) band->hold(gameObject());
        const YRange here = yLimitsWhereItLies();
        y = puck_steps::clampTo(curPosition.y, enemy ? here.min + puck_steps::kOpponentPuckLift : here.min, here.max);
    }
    if (inPlayer) {
        puck_steps::showIndicator(gameObject(), enemy ? 0 : 1, true);
        if (SlingShotBand* band = bands.farBand()) band->hold(gameObject());
        y = puck_steps::clampTo(curPosition.y, minYposEnemy, maxYposEnemy);
    }
    puck_steps::pullTo(transform(), y);
    puck_steps::aim(transform(), input().getAxis("Mouse X"));
}

// The puck's own limits cover one half, its owner's. Lying in the other half
// (a scored puck the other player presses), it keeps to their mirror image
// across the centre line, so no drag carries it through the wall.
oneOnOneDrag::YRange oneOnOneDrag::yLimitsWhereItLies() const {
    const bool limitsNear = minYpos + maxYpos < 0.0f;
    const bool liesNear = inEnemy || (!inPlayer && limitsNear);
    if (liesNear == limitsNear) return {minYpos, maxYpos};
    return {-maxYpos, -minYpos};
}

// The launch direction follows the owner alone, not the half the puck lies in.
void oneOnOneDrag::onMouseUp() {
    if (!dragAble) return;
    bands.letGo(inEnemy, inPlayer);
    if (puck_steps::release(*this, {slingBound, rotationSet, hittedForce, applyingForce, initialPosition}))
        if (gs::Rigidbody* body = need(rb2d, "rb2d"))
            // Away from the band it was pulled against, whoever owns it: the far band shoots along -up.
            body->addImpulse(transform().up() * (inPlayer ? -applyingForce : applyingForce));
    puck_steps::hideIndicators(gameObject());
}

// Only the near band: the far band's dots are never shown by this puck.
void oneOnOneDrag::ResetDirection() {
    if (SlingShotBand* band = bands.nearBand()) puck_steps::resetBand(*band);
}

void oneOnOneDrag::onCollisionEnter(gs::GameObject& other) {
    if (puck_steps::isBand(other)) slingBound = true;
}

void oneOnOneDrag::onCollisionExit(gs::GameObject& other) {
    if (puck_steps::isBand(other)) slingBound = false;
}

// The last half the puck was found in picks its band; the latch counts it
// once per visit, so sliding out of a zone's edge and back scores nothing more.
void oneOnOneDrag::onTriggerStay(gs::GameObject& other) {
    if (other.compareTag("enemy")) {
        inEnemy = true;
        inPlayer = false;
    }
    if (other.compareTag("Player")) {
        inEnemy = false;
        inPlayer = true;
    }
    puck_steps::countWhileInside(other, enemy, {insidePlayer, insideEnemy, playerScoreAdded, enemyScoreAdded},
                                 need(Manager::instance, "Manager.instance"));
}

void oneOnOneDrag::onTriggerExit(gs::GameObject& other) {
    if (other.compareTag("Player")) {
        dragAble = true;
        insidePlayer = false;
    }
    if (other.compareTag("enemy")) insideEnemy = false;
}

