#pragma once
#include <glm/vec3.hpp>

#include "match/required_refs.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/sprite_renderer.h"

class SlingShotEnemy;

// A puck for a person on the far side: dragged back against the far band and
// launched toward the near side along its down direction. It works any time
// (no drag gate), keeps no score, loses strength on every contact and hands
// half of its strength to the arcade pucks it hits.
class DragEnemy : public gs::Behaviour {
public:
    // Tuning values.
    float minXpos = 0.0f, maxXpos = 0.0f;
    float minYpos = 0.0f, maxYpos = 0.0f;
    float applyingForce = 0.0f;
    float time = 10.0f;  // steps of the glide back

    // Run-time state.
    float hittedForce = 0.0f;  // strength of the last launch, cut down by each contact
    gs::Ref<gs::SpriteRenderer> renderer;
    gs::Ref<gs::SphereCollider> selfCollider;
    gs::Ref<gs::Rigidbody> rb2d;
    int layerNum = 0;  // drawing order of the picture at the last press
    bool slingBound = false;
    bool rotationSet = false;
    float distanceCoverd = 0.0f;
    float speed = 0.0f;
    glm::vec3 initialPosition{0.0f};
    glm::vec3 curPosition{0.0f};
    glm::vec3 screenPoint{0.0f};
    glm::vec3 scanPos{0.0f};

    void awake() override;
    void start() override;
    void onMouseDown() override;
    void onMouseDrag() override;
    void onMouseUp() override;
    void onCollisionEnter(gs::GameObject& other) override;
    void onCollisionExit(gs::GameObject& other) override;

    void ResetDirection();
    // Glides the puck back to where it was last pressed.
    void MoveBackToInitialPosition();

    template <class T> static void describe(T& t) {
        t.field("minXpos", &DragEnemy::minXpos);
        t.field("maxXpos", &DragEnemy::maxXpos);
        t.field("minYpos", &DragEnemy::minYpos);
        t.field("maxYpos", &DragEnemy::maxYpos);
        t.field("applyingForce", &DragEnemy::applyingForce);
        t.field("time", &DragEnemy::time);

        t.state("hittedForce", &DragEnemy::hittedForce);
        t.state("renderer", &DragEnemy::renderer);
        t.state("selfCollider", &DragEnemy::selfCollider);
        t.state("rb2d", &DragEnemy::rb2d);
        t.state("layerNum", &DragEnemy::layerNum);
        t.state("slingBound", &DragEnemy::slingBound);
        t.state("rotationSet", &DragEnemy::rotationSet);
        t.state("distanceCoverd", &DragEnemy::distanceCoverd);
        t.state("speed", &DragEnemy::speed);
        t.state("initialPosition", &DragEnemy::initialPosition);
        t.state("curPosition", &DragEnemy::curPosition);
        t.state("screenPoint", &DragEnemy::screenPoint);
        t.state("scanPos", &DragEnemy::scanPos);

        t.operation("ResetDirection", &DragEnemy::ResetDirection);
        t.operation("MoveBackToInitialPosition", &DragEnemy::MoveBackToInitialPosition);
    }

private:
    SlingShotEnemy* farBand();
    void pushAlongUp(float strength);
    void passOnStrength(gs::GameObject& arcadePuck);

    RequiredRefs need{*this};
};
