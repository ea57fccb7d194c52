#pragma once
#include <vector>

#include <glm/vec3.hpp>

#include "match/ai_manager.h"
#include "match/required_refs.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/physics/rigidbody.h"

class Manager;
class SlingShotManager;

// The controller on every arcade puck: the human's press, drag, pull against
// the near band, aim and shot; the side tracking that turns arrivals in a half
// into score changes; coin pickup and contact sounds; and the opponent's shot
// routine for pucks lying in the far half (drag_object_ai.cpp).
class DragObject : public gs::Behaviour {
public:
    // Tuning values.
    bool enemy = false;     // owned by the opponent
    bool dragAble = false;  // the human may drag it now
    float minXpos = 0.0f, maxXpos = 0.0f;
    float minYpos = 0.0f, maxYpos = 0.0f;
    float applyingForce = 0.0f;
    gs::Ref<gs::GameObject> tutorial;  // optional hint, hidden by the first drag
    float time = 10.0f;                // steps of 0.1 s per phase of the opponent's shot
    std::vector<gs::Ref<gs::GameObject>> AiRefs;
    float enemySlingShotPosition = 0.0f;
    float enemyShootDelay = 0.0f;
    float aimMiss = 0.0f;  // world units the opponent's aim may miss its target by (an easier opponent)
    gs::Ref<AIManager> enemyManager;

    // Run-time state.
    gs::Ref<gs::Rigidbody> rb2d;
    glm::vec3 scanPos{0.0f};
    glm::vec3 initialPosition{0.0f};
    glm::vec3 screenPoint{0.0f};
    glm::vec3 curPosition{0.0f};
    glm::vec3 heldAt{0.0f};  // where the hand last put the puck
    gs::Ref<gs::GameObject> bandShape;  // the band's shape it touches, or last touched
    bool slingBound = false;
    bool rotationSet = false;
    bool draggingg = false;
    bool played = false;
    bool forceAdded = false;
    bool setKinematic = false;
    float hittedForce = 0.0f;
    bool inPlayer = false, inEnemy = false;
    bool playerScoreAdded = false, enemyScoreAdded = false;
    gs::Ref<gs::GameObject> target;
    float distanceCoverd = 0.0f;
    float speed = 0.0f;

    void awake() override;
    void start() override;
    void update() override;
    void onMouseDown() override;
    void onMouseDrag() override;
    void onMouseUp() override;
    void onCollisionEnter(gs::GameObject& other) override;
    void onCollisionExit(gs::GameObject& other) override;
    void onTriggerEnter(gs::GameObject& other) override;
    void onTriggerStay(gs::GameObject& other) override;
    void onTriggerExit(gs::GameObject& other) override;

    // Where a pull let go now would start from: where the hand holds the puck, out of the band's shape.
    glm::vec3 launchPoint() const;
    void kinemticYes();
    void offColl();
    void ResetDirection();
    // The opponent's shot with this puck: any running one is stopped first.
    void enemyBallSelected();
    gs::Routine MoveBackToSelectedEnemyPosition();

    template <class T> static void describe(T& t) {
        t.field("enemy", &DragObject::enemy);
        t.field("dragAble", &DragObject::dragAble);
        t.field("minXpos", &DragObject::minXpos);
        t.field("maxXpos", &DragObject::maxXpos);
        t.field("minYpos", &DragObject::minYpos);
        t.field("maxYpos", &DragObject::maxYpos);
        t.field("applyingForce", &DragObject::applyingForce);
        t.field("tutorial", &DragObject::tutorial);
        t.field("time", &DragObject::time);
        t.field("AiRefs", &DragObject::AiRefs);
        t.field("enemySlingShotPosition", &DragObject::enemySlingShotPosition);
        t.field("enemyShootDelay", &DragObject::enemyShootDelay);
        t.field("aimMiss", &DragObject::aimMiss);
        t.field("enemyManager", &DragObject::enemyManager);

        t.state("rb2d", &DragObject::rb2d);
        t.state("scanPos", &DragObject::scanPos);
        t.state("initialPosition", &DragObject::initialPosition);
        t.state("screenPoint", &DragObject::screenPoint);
        t.state("curPosition", &DragObject::curPosition);
        t.state("heldAt", &DragObject::heldAt);
        t.state("bandShape", &DragObject::bandShape);
        t.state("slingBound", &DragObject::slingBound);
        t.state("rotationSet", &DragObject::rotationSet);
        t.state("draggingg", &DragObject::draggingg);
        t.state("played", &DragObject::played);
        t.state("forceAdded", &DragObject::forceAdded);
        t.state("setKinematic", &DragObject::setKinematic);
        t.state("hittedForce", &DragObject::hittedForce);
        t.field("inPlayer", &DragObject::inPlayer);
        t.field("inEnemy", &DragObject::inEnemy);
        t.field("playerScoreAdded", &DragObject::playerScoreAdded);
        t.field("enemyScoreAdded", &DragObject::enemyScoreAdded);
        t.state("target", &DragObject::target);
        t.state("distanceCoverd", &DragObject::distanceCoverd);
        t.state("speed", &DragObject::speed);

        t.operation("kinemticYes", &DragObject::kinemticYes);
        t.operation("offColl", &DragObject::offColl);
        t.operation("ResetDirection", &DragObject::ResetDirection);
        t.operation("enemyBallSelected", &DragObject::enemyBallSelected);
    }

private:
    Manager* manager();
    SlingShotManager* nearBand();
    void showIndicator(int index, bool shown);
    void hideIndicators();
    void pickUpCoin(gs::GameObject& coin);
    float phaseStep();

    RequiredRefs need{*this};
};
