/*
 * Turns pointer events into the moves of one flat puck. The trigger handlers maintain the flags
 * for band and half, and the drag handlers choose by them: inside a band the puck is pulled and
 * aimed, outside it follows the pointer within its half. Letting go launches it when
 * puck_steps::release agrees. Missing references are reported through need, and the step that
 * wanted them is skipped.
 */
#include "controls/ui_drag.h"

#include "match/manager.h"
#include "match/puck_steps.h"
#include "match/sling_shot_band.h"
#include "platform/camera/camera.h"
#include "platform/data/component_table.h"
#include "platform/input/input_system.h"

GS_COMPONENT(UIDrag);

void UIDrag::start() {
    rb2d = getComponent<gs::Rigidbody2D>();
    slingBound = rotationSet = false;
    scanPos = transform().position();
}

void UIDrag::onBeginDrag(const gs::PointerEvent&) {
    if (!dragAble) return;
    stopBody();
    if (!puck_steps::notePress(transform(), scanPos, initialPosition, screenPoint)) need.reportMissing("a main camera");
    if (SlingShotBand* band = bands.nearBand()) puck_steps::showAimDots(*band);
}

// Every drag event holds the puck still, so a moving one can be caught.
void UIDrag::onDrag(const gs::PointerEvent& event) {
    if (!dragAble || puck_steps::clockStopped(*this)) return;
    stopBody();
    const std::optional<glm::vec3> pointer = puck_steps::pointOnDragPlane(world(), event.position, screenPoint);
    if (!pointer) {
        need.reportMissing("a main camera");
        return;
    }
    curPosition = *pointer;

    if (slingBound) {
        gameObject().setLayer(kPulledLayer);
        puck_steps::straightenOnce(transform(), rotationSet);
        float y = 0.0f;
        // Both branches can run while the puck overlaps the two halves; the far range then decides
        // y because it is written last.
        if (inEnemy) {
            if (SlingShotBand* band = bands.nearBand()) band->hold(gameObject());
            puck_steps::showIndicator(gameObject(), enemy ? 1 : 0, true);
            y = puck_steps::clampTo(curPosition.y, minYposPlayer, maxYposPlayer);
        }
        if (inPlayer) {
            puck_steps::showIndicator(gameObject(), enemy ? 0 : 1, true);
            if (SlingShotBand* band = bands.farBand()) band->hold(gameObject());
            y = puck_steps::clampTo(curPosition.y, minYposEnemy, maxYposEnemy);
        }
        puck_steps::pullTo(transform(), y);
        // Sideways pointer movement turns the puck, while the pull itself is set by the height
        // alone.
        puck_steps::aim(transform(), event.delta.x * input().axisPerPixel());
        return;
    }

    gameObject().setLayer(kRestingLayer);
    puck_steps::hideIndicators(gameObject());
    bands.letGo(inEnemy, inPlayer);
    // A puck in neither half is held to the near range.
    if (inPlayer)
        puck_steps::dragWithin(transform(), curPosition, minXpos, maxXpos, minYposEnemy, maxYposEnemy);
    else
        puck_steps::dragWithin(transform(), curPosition, minXpos, maxXpos, minYposPlayer, maxYposPlayer);
}

// Launched toward the other half: up from the near half, down from the far one.
void UIDrag::onEndDrag(const gs::PointerEvent&) {
    if (!dragAble) return;
    // The band is let go whether or not a shot follows.
    bands.letGo(inEnemy, inPlayer);
    if (puck_steps::release(*this, {slingBound, rotationSet, hittedForce, applyingForce, initialPosition})) {
        if (inEnemy) launch(+1.0f);
        if (inPlayer) launch(-1.0f);
        if (Manager* m = manager()) m->whooshSOundlplay();
    }
    puck_steps::hideIndicators(gameObject());
}

void UIDrag::launch(float sense) {
    gameObject().setLayer(kRestingLayer);
    // The impulse follows the puck's own up direction, so the turn made while aiming steers the
    // shot: with up (0, 1), force 10 and sense -1 it is (0, -10).
    if (gs::Rigidbody2D* body = need(rb2d, "rb2d")) body->addImpulse(glm::vec2(transform().up()) * sense * applyingForce);
}

void UIDrag::ResetDirection() {
    if (SlingShotBand* band = bands.nearBand()) puck_steps::resetBand(*band);
}

void UIDrag::onTriggerEnter2D(gs::GameObject& other) {
    if (puck_steps::isBand(other)) slingBound = true;
    // Only the first player's pucks report entering the far half.
    if (other.compareTag("Player") && !enemy)
        if (Manager* m = manager()) m->opponentSideSounterd();
}

void UIDrag::onTriggerStay2D(gs::GameObject& other) {
    puck_steps::countWhileInside(other, enemy, {inPlayer, inEnemy, playerScoreAdded, enemyScoreAdded}, manager());
}

void UIDrag::onTriggerExit2D(gs::GameObject& other) {
    if (puck_steps::isBand(other)) slingBound = false;
    // Leaving the far half makes the puck draggable, so one that starts with dragAble off can be
    // taken once it has left that half.
    if (other.compareTag("Player")) {
        dragAble = true;
        inPlayer = false;
    }
    if (other.compareTag("enemy")) inEnemy = false;
}

void UIDrag::onCollisionEnter2D(gs::GameObject& other) {
    if (other.compareTag("token"))
        if (Manager* m = manager()) m->collidingSound();
}

// Clears spin as well as speed, so a caught puck does not go on turning under the finger.
void UIDrag::stopBody() {
    if (gs::Rigidbody2D* body = need(rb2d, "rb2d")) {
        body->setVelocity({0.0f, 0.0f});
        body->setAngularVelocity(0.0f);
    }
}

Manager* UIDrag::manager() { return need(Manager::instance, "Manager.instance"); }
